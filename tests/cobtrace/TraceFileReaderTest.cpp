// TraceFileReaderTest.cpp - line splitting across buffer refills, CR LF, and the refusal of a
// trace cut in the middle of a line or holding a line longer than the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobtrace/CobtraceError.h"
#include "cobtrace/TraceFileReader.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::cobtrace {
namespace {

using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

// Reads the whole trace through Next with the given buffer size. Each view is turned into an owned
// string at once, so nothing depends on the view outliving the next call.
std::vector<std::string> ReadAll(const std::string& path, size_t bufferSize) {
    TraceFileReader reader(path, bufferSize);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.Next(line)) {
        lines.emplace_back(line);
        // LineNumber counts from one and must equal the number of lines returned so far: it is 1
        // after the first line, 2 after the second.
        EXPECT_EQ(reader.LineNumber(), lines.size());
    }
    return lines;
}

// Returns the text of the first CobtraceError thrown while reading, or "no error"; any other
// exception type propagates out of the test.
std::string ErrorOf(const std::string& path, size_t bufferSize) {
    try {
        ReadAll(path, bufferSize);
    } catch (const CobtraceError& error) {
        return error.what();
    }
    return "no error";
}

TEST(TraceFileReaderTest, SplitsLinesAcrossRefills) {
    ScratchFolder scratch("trace-reader");
    const std::string path = scratch.At("t.trace");
    WriteFileBytes(path, "first line\nsecond\r\n\nfourth, after an empty line\n");
    // The carriage return before the line feed is dropped ("second"), and an empty line still
    // counts as a line.
    const std::vector<std::string> expected = {"first line", "second", "",
                                               "fourth, after an empty line"};
    // The input is 48 bytes, so a 32-byte buffer must refill partway through, while its longest
    // line of 27 bytes still fits; a 1 MiB buffer takes the whole file in one fill, and both must
    // give the same lines.
    for (size_t bufferSize : {size_t{32}, size_t{1} << 20}) {
        EXPECT_EQ(ReadAll(path, bufferSize), expected) << bufferSize;
    }
    // An empty file yields no lines and raises no error.
    WriteFileBytes(path, "");
    EXPECT_TRUE(ReadAll(path, 32).empty());
}

TEST(TraceFileReaderTest, RefusesCutAndOverlongLines) {
    ScratchFolder scratch("trace-reader");
    const std::string cut = scratch.At("cut.trace");
    WriteFileBytes(cut, "one\ntwo\nthr");
    EXPECT_EQ(ErrorOf(cut, 32), cut + ":3: the trace ends in the middle of a line (cut short?)");

    const std::string longLine = scratch.At("long.trace");
    // Forty characters cannot fit a 32-byte buffer, so the second line is refused and named by its
    // number.
    WriteFileBytes(longLine, "short\n" + std::string(40, 'x') + "\n");
    EXPECT_EQ(ErrorOf(longLine, 32),
              longLine + ":2: line too long for a trace line (is this a GnuCOBOL trace?)");

    // Only the part of the message holding the file name and "cannot open" is checked.
    EXPECT_NE(ErrorOf(scratch.At("missing.trace"), 32).find("missing.trace: cannot open"),
              std::string::npos);
}

}  // namespace
}  // namespace qvrnx::cobtrace
