// generate_count_data.cpp - writes deterministic synthetic COUNT information files, the
// matching COBOL sources and, on request, COUNTLOG files for the benchmarks.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "bench/CountListingWriter.h"
#include "bench/EncodedTextFile.h"
#include "bench/GeneratorOptions.h"
#include "bench/SyntheticFiles.h"
#include "bench/SyntheticProgram.h"
#include "core/base/DecimalText.h"
#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/platform/Console.h"
#include "core/platform/FileSystem.h"

namespace qvrnx::bench {
namespace {

// 1048576 bytes.
constexpr uint64_t kMegabyte = 1024 * 1024;

// `countBytes` is set only by WriteCountFile, after Close. In COUNTLOG mode it stays 0.
struct Totals {
    uint64_t programs = 0;
    uint64_t rows = 0;
    uint64_t lineRecords = 0;  // the line records a reader makes: distinct numbered rows
    uint64_t sourceLines = 0;
    uint64_t countBytes = 0;
};

std::u16string Text(uint64_t value) {
    return DecimalText(static_cast<int64_t>(value));
}

void Count(const SyntheticProgram& program, Totals& totals) {
    ++totals.programs;
    totals.rows += program.rows.size();
    totals.lineRecords += LineRecordCount(program);
    totals.sourceLines += program.sourceLines.size();
}

void PrintTotals(const Totals& totals) {
    platform::WriteOutputLine(u"programs=" + Text(totals.programs) + u" rows=" + Text(totals.rows) +
                              u" lines=" + Text(totals.lineRecords) + u" source_lines=" +
                              Text(totals.sourceLines) + u" count_bytes=" +
                              Text(totals.countBytes));
}

// Returns 1 so callers can pass its result straight on as the exit status. An error of -1 goes
// through the unsigned cast and back through the signed cast inside Text, so it prints as "-1".
int Fail(const std::u16string& what, const std::u16string& path, int error) {
    platform::WriteErrorLine(what + u" " + path + u" (error " + Text(static_cast<uint64_t>(error)) +
                             u")");
    return 1;
}

// Creates the folder together with any missing parents.
int MakeFolder(const std::u16string& path) {
    const int error = platform::CreateFolderChain(path);
    return error == 0 ? 0 : Fail(u"cannot create folder", path, error);
}

// For example, DIR/src/BP000001.cob.
int WriteSource(const GeneratorOptions& options, const SyntheticProgram& program) {
    const std::u16string path = options.outFolder + u"/src/" + program.name + u".cob";
    const int error = WriteCobolSource(program, path, options.encoding);
    return error == 0 ? 0 : Fail(u"cannot write", path, error);
}

// --count-mb takes precedence over --programs. The test runs before each program, so the file can
// pass the target by up to one program's listing.
bool CountFileIsComplete(const GeneratorOptions& options, uint64_t programs, uint64_t bytes) {
    if (options.countMegabytes > 0) {
        return bytes >= options.countMegabytes * kMegabyte;
    }
    return programs >= options.programs;
}

int WriteCountFile(const GeneratorOptions& options) {
    // The src folder is made only when sources will be written.
    if (MakeFolder(options.outFolder) != 0 ||
        (options.writeSources && MakeFolder(options.outFolder + u"/src") != 0)) {
        return 1;
    }
    const std::u16string path = options.outFolder + u"/" + options.countFileName;
    EncodedTextFile file;
    if (const int error = file.Create(path, options.encoding); error != 0) {
        return Fail(u"cannot create", path, error);
    }
    const ProgramShape shape{options.lines, options.nestedPercent};
    CountListingWriter writer(file, options.rowsPerPage);
    Totals totals;
    // Indexes start at 1, so the first program is BP000001. The test runs before each program, so
    // --programs 0 writes no program.
    for (uint64_t index = 1; !CountFileIsComplete(options, totals.programs, file.BytesWritten());
         ++index) {
        const SyntheticProgram program = BuildSyntheticProgram(options.seed, index, shape);
        writer.WriteProgram(program);
        Count(program, totals);
        // A failed source write ends the run at once.
        if (options.writeSources && WriteSource(options, program) != 0) {
            return 1;
        }
    }
    if (const int error = file.Close(); error != 0) {
        return Fail(u"cannot write", path, error);
    }
    // The size is read after Close, so it includes everything written.
    totals.countBytes = file.BytesWritten();
    PrintTotals(totals);
    return 0;
}

// StoreCountLog reports failure by an exception. There is no error number, so 0 is printed.
int StoreProgramCountLog(const GeneratorOptions& options, const SyntheticProgram& program) {
    const std::u16string path = options.outFolder + u"/clg/" + program.name + u".clg";
    try {
        StoreCountLog(path, *BuildCountLog(program, options.testCases));
    } catch (const std::exception& error) {
        return Fail(u"cannot store COUNTLOG " + Utf8ToUtf16(error.what()), path, 0);
    }
    return 0;
}

int WriteCountLogs(const GeneratorOptions& options) {
    // This mode always writes sources, whatever --no-sources says. A nonzero result from the
    // second MakeFolder counts as failure.
    if (MakeFolder(options.outFolder + u"/clg") != 0 || MakeFolder(options.outFolder + u"/src")) {
        return 1;
    }
    const ProgramShape shape{options.lines, options.nestedPercent};
    Totals totals;
    for (uint64_t index = 1; index <= options.countLogs; ++index) {
        const SyntheticProgram program = BuildSyntheticProgram(options.seed, index, shape);
        // The COUNTLOG is stored before the source. The first failure of either stops the run.
        if (StoreProgramCountLog(options, program) != 0 || WriteSource(options, program) != 0) {
            return 1;
        }
        Count(program, totals);
    }
    PrintTotals(totals);
    return 0;
}

}  // namespace
}  // namespace qvrnx::bench

// The exit status is 2 for a bad command line, 1 for a failed write and 0 on success. A nonzero
// --countlogs selects COUNTLOG mode, and then no COUNT file is written.
int main(int argc, char** argv) {
    using namespace qvrnx;
    platform::InitialiseLocale();
    // The program name is skipped, so the parser sees only the options.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    bench::GeneratorOptions options;
    const std::u16string error = bench::ParseGeneratorOptions(arguments, options);
    if (!error.empty()) {
        platform::WriteErrorLine(error);
        for (const std::u16string& line : bench::GeneratorUsage()) {
            platform::WriteErrorLine(line);
        }
        return 2;
    }
    return options.countLogs > 0 ? bench::WriteCountLogs(options) : bench::WriteCountFile(options);
}
