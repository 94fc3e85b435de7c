// fuzz_countlog.cpp - libFuzzer entry point for FuzzCountLog.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return qvrnx::fuzz::FuzzCountLog(data, size);
}
