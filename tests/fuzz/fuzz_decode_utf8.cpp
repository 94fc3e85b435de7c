// fuzz_decode_utf8.cpp - libFuzzer entry point for FuzzDecodeUtf8.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return qvrnx::fuzz::FuzzDecodeUtf8(data, size);
}
