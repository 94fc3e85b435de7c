// fuzz_source_analysis.cpp - libFuzzer entry point for FuzzSourceAnalysis.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return qvrnx::fuzz::FuzzSourceAnalysis(data, size);
}
