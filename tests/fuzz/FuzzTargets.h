// FuzzTargets.h - the inputs the fuzzers drive, one function per reader of outside data.
//
// Each function takes arbitrary bytes, feeds them to one reader and returns 0. A crash, a hang,
// a leak or a sanitizer report is the failure. The libFuzzer entry points and the regression
// test both call these functions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qvrnx::fuzz {

int FuzzCountLog(const uint8_t* data, size_t size);
int FuzzDecodeUtf8(const uint8_t* data, size_t size);
int FuzzCountReader(const uint8_t* data, size_t size);
int FuzzExclusionReader(const uint8_t* data, size_t size);
int FuzzSourceAnalysis(const uint8_t* data, size_t size);

}  // namespace qvrnx::fuzz
