// BenchFiles.cpp - folders and generated input files of the micro benchmarks.
#include "bench/micro/BenchFiles.h"

#include "bench/CountListingWriter.h"
#include "bench/SyntheticFiles.h"
#include "core/platform/File.h"
#include "core/platform/FileSystem.h"

namespace qvrnx::bench {
namespace {

// Fixed seed, so every run generates the same programs and files of the same size.
constexpr uint64_t kSeed = 20261212;
// Rows per page handed to the CountListingWriter.
constexpr int32_t kRowsPerPage = 50;

// An unset QVRNX_BENCH_DIR and an empty one both fall back to the temporary folder.
std::u16string BenchRoot() {
    std::u16string root = platform::EnvironmentValue("QVRNX_BENCH_DIR");
    if (root.empty()) {
        root = platform::TemporaryFolder() + u"/qvrnx-bench";
    }
    return root;
}

}  // namespace

std::u16string PrepareBenchFolder(std::u16string_view name) {
    std::u16string folder = BenchRoot() + u"/" + std::u16string(name);
    // Creating before emptying lets a new name work, and emptying removes files left by an earlier
    // run; subfolders and their files survive.
    platform::CreateFolderChain(folder);
    EmptyFolder(folder);
    return folder;
}

void EmptyFolder(std::u16string_view folder) {
    // Only regular files directly in the folder are removed; subfolders and anything below them
    // are left.
    for (const std::u16string& path : platform::FindMatchingFiles(std::u16string(folder) + u"/*")) {
        if (platform::IsRegularFile(path)) {
            platform::RemoveFile(path);
        }
    }
}

uint64_t FileSize(std::u16string_view path) {
    platform::File file;
    if (file.OpenForReading(path) != 0) {
        return 0;
    }
    const int64_t size = file.Size();
    // A negative size from the platform file is reported as 0, like a file that cannot be opened.
    return size < 0 ? 0 : static_cast<uint64_t>(size);
}

GeneratedCountFile WriteGeneratedCountFile(std::u16string_view folder, TextEncoding encoding,
                                           uint64_t programs, int32_t lines) {
    GeneratedCountFile generated;
    generated.path = std::u16string(folder) +
                     (encoding == TextEncoding::ShiftJis ? u"/count_sjis.cnt" : u"/count_utf8.cnt");
    EncodedTextFile file;
    // When the file cannot be created, the result carries only its path, with bytes and
    // lineRecords left at 0.
    if (file.Create(generated.path, encoding) != 0) {
        return generated;
    }
    CountListingWriter writer(file, kRowsPerPage);
    const ProgramShape shape{lines, 30};
    // Programs get indexes 1 to programs under one seed, so each one differs; with programs 0 only
    // an empty listing is written.
    for (uint64_t index = 1; index <= programs; ++index) {
        const SyntheticProgram program = BuildSyntheticProgram(kSeed, index, shape);
        writer.WriteProgram(program);
        // lineRecords adds up the line records of every program written.
        generated.lineRecords += LineRecordCount(program);
    }
    // bytes is recorded only when Close succeeds and stays 0 otherwise.
    if (file.Close() == 0) {
        generated.bytes = file.BytesWritten();
    }
    return generated;
}

SyntheticProgram SingleUnitProgram(int32_t lines) {
    // Same seed and index 1 as the first program of a generated COUNT file, but with a different
    // shape.
    return BuildSyntheticProgram(kSeed, 1, ProgramShape{lines, 0});
}

std::unique_ptr<CQVRNXProgramInf> CountLogOf(const SyntheticProgram& program, int32_t testCases) {
    return BuildCountLog(program, testCases);
}

}  // namespace qvrnx::bench
