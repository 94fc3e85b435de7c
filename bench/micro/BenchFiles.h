// BenchFiles.h - the files the micro benchmarks work on: a folder of their own and generated
// COUNT files, sources and COUNTLOG records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "bench/EncodedTextFile.h"
#include "bench/SyntheticProgram.h"
#include "core/model/ProgramInf.h"

namespace qvrnx::bench {

// The folder `name` below $QVRNX_BENCH_DIR (else below the temporary folder's "qvrnx-bench"),
// created when missing and emptied of files.
std::u16string PrepareBenchFolder(std::u16string_view name);

// Deletes the files in `folder` (not its subfolders).
void EmptyFolder(std::u16string_view folder);

// Size of the file in bytes, 0 when it cannot be opened.
uint64_t FileSize(std::u16string_view path);

struct GeneratedCountFile {
    std::u16string path;
    uint64_t bytes = 0;
    uint64_t lineRecords = 0;
};

// A COUNT file of `programs` generated programs of `lines` statement lines each.
GeneratedCountFile WriteGeneratedCountFile(std::u16string_view folder, TextEncoding encoding,
                                           uint64_t programs, int32_t lines);

// One generated program without a nested program, so that its source holds one program.
SyntheticProgram SingleUnitProgram(int32_t lines);

// A COUNTLOG record of `program` with `testCases` test cases.
std::unique_ptr<CQVRNXProgramInf> CountLogOf(const SyntheticProgram& program, int32_t testCases);

}  // namespace qvrnx::bench
