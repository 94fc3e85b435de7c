// SyntheticFiles.h - the files made from a generated program: its COBOL source and a COUNTLOG
// record with several test cases, as the accumulation would have built it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "bench/EncodedTextFile.h"
#include "bench/SyntheticProgram.h"
#include "core/model/ProgramInf.h"

namespace qvrnx::bench {

// Writes the program's source: 0 or the system's error number.
int WriteCobolSource(const SyntheticProgram& program, std::u16string_view path,
                     TextEncoding encoding);

// The program record that accumulating the program's COUNT rows `testCases` times (each time
// with other counts, under the names TEST0001, TEST0002, ...) gives, in NUMBER mode.
std::unique_ptr<CQVRNXProgramInf> BuildCountLog(const SyntheticProgram& program, int32_t testCases);

}  // namespace qvrnx::bench
