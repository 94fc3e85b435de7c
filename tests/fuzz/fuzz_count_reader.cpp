// fuzz_count_reader.cpp - libFuzzer entry point for FuzzCountReader.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return qvrnx::fuzz::FuzzCountReader(data, size);
}
