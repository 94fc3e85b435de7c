// fuzz_exclusion_reader.cpp - libFuzzer entry point for FuzzExclusionReader.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return qvrnx::fuzz::FuzzExclusionReader(data, size);
}
