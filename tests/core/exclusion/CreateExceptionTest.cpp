// CreateExceptionTest.cpp - WriteExceptionFile against expected bytes for a hand-built COUNTLOG
// of an outer and a contained program, and what a failed or empty run leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ExclusionTestSupport.h"
#include "core/base/Unicode.h"
#include "core/exclusion/CreateException.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

using testsupport::FixturePath;
using testsupport::ReadFileBytes;
using testsupport::RecordingProgress;
using testsupport::RecordingReporter;
using testsupport::ScratchFolder;

// These are the accumulation modes given to the COUNTLOG: 1 numbers statements by sequence number,
// 0 by physical line.
constexpr int32_t kNumberMode = 1;
constexpr int32_t kNoNumberMode = 0;
// The fixture sources are read as UTF-8 in every test here.
constexpr TextEncoding kUtf8Source = TextEncoding::Utf8;

// Run counts of one program unit by physical line of outer_inner.cbl, whose line n carries
// the sequence number n * 100.
struct UnitRuns {
    const char16_t* name;
    int32_t procedureDivisionLine;
    // Each pair is a physical line of the fixture and its run count in this test case;
    // NumberOfLine converts the line before it is stored.
    std::vector<std::pair<int32_t, int32_t>> runsByLine;
};
using TestCaseRuns = std::vector<UnitRuns>;

int32_t NumberOfLine(int32_t line, int32_t mode) {
    return mode == kNumberMode ? line * 100 : line;
}

// This builds one program OUTER with one test case per entry of `testCases`, named TC1, TC2 and so
// on in order. Each entry lists its program units, whose procedure division lines and run lines
// are all converted to the numbers of `mode`.
std::unique_ptr<CQVRNXProgramInf> CountLog(int32_t mode,
                                           const std::vector<TestCaseRuns>& testCases) {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(u"OUTER");
    program->SetAccumulationMode(mode);
    int index = 0;
    for (const TestCaseRuns& runs : testCases) {
        auto testCase = CQVRNXTestCaseInf::Create();
        testCase->SetTestCaseName(u"TC" + Utf8ToUtf16(std::to_string(++index)));
        for (const UnitRuns& unitRuns : runs) {
            auto unit = std::make_unique<CQVRNXInSideProgramInf>(
                unitRuns.name, NumberOfLine(unitRuns.procedureDivisionLine, mode));
            for (const auto& [line, runs] : unitRuns.runsByLine) {
                unit->AddLine(CQVRNXLineInf(NumberOfLine(line, mode), runs, 0));
            }
            testCase->AddProgramUnit(std::move(unit));
        }
        program->AddTestCase(std::move(testCase));
    }
    return program;
}

// Two test cases: lines 5 and 6 of OUTER and line 11 of INNER never ran; the heading line 3
// holds a count of 0, which is never listed.
std::vector<TestCaseRuns> TwoProgramsWithUnexecutedLines() {
    return {
        {{u"OUTER", 3, {{3, 0}, {4, 1}, {5, 0}, {6, 0}}}, {u"INNER", 9, {{10, 0}, {11, 0}}}},
        {{u"OUTER", 3, {{3, 0}, {4, 0}, {5, 0}, {6, 0}}}, {u"INNER", 9, {{10, 2}, {11, 0}}}},
    };
}

std::vector<TestCaseRuns> UnexecutedOnlyInContainedProgram() {
    return {
        {{u"OUTER", 3, {{4, 1}, {5, 0}, {6, 1}}}, {u"INNER", 9, {{10, 1}, {11, 0}}}},
        {{u"OUTER", 3, {{4, 0}, {5, 3}, {6, 0}}}, {u"INNER", 9, {{10, 0}, {11, 0}}}},
    };
}

// Each line has a nonzero count in at least one of the two test cases.
std::vector<TestCaseRuns> EverythingExecuted() {
    return {
        {{u"OUTER", 3, {{4, 1}, {5, 0}, {6, 1}}}, {u"INNER", 9, {{10, 1}, {11, 0}}}},
        {{u"OUTER", 3, {{4, 0}, {5, 1}, {6, 0}}}, {u"INNER", 9, {{10, 0}, {11, 1}}}},
    };
}

// Expected bytes, spelled out.
const std::string kUtf8Signature = "\xEF\xBB\xBF";
const std::string kEnglishHeader =
    "LUMORAN QV-RUNTALLIX Exclusion Statement Number Direction File\r\n";
// "除外文番号指示ファイル" in UTF-8 and in Shift-JIS.
const std::string kJapaneseHeaderUtf8 =
    "LUMORAN QV-RUNTALLIX "
    "\xE9\x99\xA4\xE5\xA4\x96\xE6\x96\x87\xE7\x95\xAA\xE5\x8F\xB7\xE6\x8C\x87\xE7\xA4\xBA"
    "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\r\n";
const std::string kJapaneseHeaderShiftJis =
    "LUMORAN QV-RUNTALLIX "
    "\x8F\x9C\x8A\x4F\x95\xB6\x94\xD4\x8D\x86\x8E\x77\x8E\xA6\x83\x74\x83\x40\x83\x43\x83\x8B\r\n";
// Each statement line is the six-digit number followed by these twenty blanks. Reading the file
// back gives the reason "# " followed by the same twenty blanks.
const std::string kTwentyBlanks = "                    ";
const std::string kOuterMarker = "******[OUTER]******\r\n";
const std::string kInnerMarker = "******[INNER]******\r\n";

std::string Statement(const char* digits) {
    return std::string(digits) + kTwentyBlanks + "\r\n";
}

// UTF-8 output starts with the signature and Shift-JIS output has none. The English header has the
// same bytes in both encodings; only the Japanese one differs by encoding.
std::string ExpectedHeader(CatalogueLanguage language, bool utf8) {
    if (language == CatalogueLanguage::English) {
        return (utf8 ? kUtf8Signature : "") + kEnglishHeader;
    }
    return utf8 ? kUtf8Signature + kJapaneseHeaderUtf8 : kJapaneseHeaderShiftJis;
}

// Statements are zero-padded to six digits, so number mode gives 500 as "000500" and line mode
// gives 5 as "000005". Each program's statements follow its marker, OUTER first.
std::string ExpectedTwoProgramsBody(int32_t mode) {
    if (mode == kNumberMode) {
        return kOuterMarker + Statement("000500") + Statement("000600") + kInnerMarker +
               Statement("001100");
    }
    return kOuterMarker + Statement("000005") + Statement("000006") + kInnerMarker +
           Statement("000011");
}

// A full run reports these three progress texts in this order, whether or not a file is written.
const std::vector<int> kAllProgressTexts = {msg::kExclusionProgressMerging,
                                            msg::kExclusionProgressReadingSource,
                                            msg::kExclusionProgressCreating};

// A writer over scratch folders: `work` for working files, `output` for the exclusion file.
class WriterFixture {
  public:
    // This configures one writer and writes the exclusion file to output/OUTER.end. `progress` may
    // be null. The source is always the named fixture read as UTF-8, and `outputUtf8` chooses
    // UTF-8 or Shift-JIS output.
    int Write(const CQVRNXProgramInf& program, const std::string& source, bool outputUtf8,
              Progress* progress) {
        CQVRNXCreateException writer(reporter, progress);
        writer.SetSourcePath(Utf8ToUtf16(FixturePath(source)));
        writer.SetWorkFolder(work.Path16());
        writer.SetSourceEncoding(kUtf8Source);
        writer.SetOutputEncoding(outputUtf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
        return writer.WriteExceptionFile(OutputPath16(), program);
    }
    std::string OutputPath() const { return output.At("OUTER.end"); }
    std::u16string OutputPath16() const { return output.At16("OUTER.end"); }

    ScratchFolder work;
    ScratchFolder output;
    RecordingReporter reporter;
    RecordingProgress progress;
};

class WriteExceptionFileBytesTest
    : public ::testing::TestWithParam<std::tuple<int32_t, CatalogueLanguage, bool>> {};

TEST_P(WriteExceptionFileBytesTest, ListsTheUnexecutedStatementsUnderTheirPrograms) {
    const auto [mode, language, utf8] = GetParam();
    const testsupport::InstalledTestCatalogue catalogue(language);
    WriterFixture fixture;
    const auto countLog = CountLog(mode, TwoProgramsWithUnexecutedLines());

    // Besides the exact bytes, a successful write reports no message and passes through all three
    // progress steps. It leaves nothing in the work folder and only OUTER.end in the output
    // folder.
    EXPECT_EQ(fixture.Write(*countLog, "outer_inner.cbl", utf8, &fixture.progress),
              CQVRNXCreateException::kWritten);
    EXPECT_EQ(ReadFileBytes(fixture.OutputPath()),
              ExpectedHeader(language, utf8) + ExpectedTwoProgramsBody(mode));
    EXPECT_TRUE(fixture.reporter.messages.empty());
    EXPECT_EQ(fixture.progress.ids, kAllProgressTexts);
    EXPECT_TRUE(fixture.work.Entries().empty());
    EXPECT_EQ(fixture.output.Entries(), std::vector<std::string>{"OUTER.end"});
}

// Two modes, two languages and two encodings give eight tests, named for example
// "Number_English_Utf8".
INSTANTIATE_TEST_SUITE_P(
    ModesLanguagesEncodings, WriteExceptionFileBytesTest,
    ::testing::Combine(::testing::Values(kNumberMode, kNoNumberMode),
                       ::testing::Values(CatalogueLanguage::English, CatalogueLanguage::Japanese),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<int32_t, CatalogueLanguage, bool>>& info) {
        return std::string(std::get<0>(info.param) == kNumberMode ? "Number" : "NoNumber") + "_" +
               testsupport::LanguageName(std::get<1>(info.param)) + "_" +
               (std::get<2>(info.param) ? "Utf8" : "ShiftJis");
    });

class WriteExceptionFileTest : public ::testing::Test {
  protected:
    // The catalogue member is declared before the fixture, so it is installed before the writer's
    // scratch folders exist and removed after them.
    testsupport::InstalledTestCatalogue catalogue_{CatalogueLanguage::English};
    WriterFixture fixture_;
};

// OUTER has no unexecuted line, so its marker is left out entirely. A null progress is accepted.
TEST_F(WriteExceptionFileTest, UnexecutedOnlyInTheContainedProgramGivesOnlyItsMarker) {
    const auto countLog = CountLog(kNumberMode, UnexecutedOnlyInContainedProgram());
    EXPECT_EQ(fixture_.Write(*countLog, "outer_inner.cbl", true, nullptr),
              CQVRNXCreateException::kWritten);
    EXPECT_EQ(ReadFileBytes(fixture_.OutputPath()),
              kUtf8Signature + kEnglishHeader + kInnerMarker + Statement("001100"));
}

// When every line ran, the result is kNothingUnexecuted and no output file is created. All three
// progress steps are still reported.
TEST_F(WriteExceptionFileTest, EverythingExecutedWritesNoFile) {
    const auto countLog = CountLog(kNoNumberMode, EverythingExecuted());
    EXPECT_EQ(fixture_.Write(*countLog, "outer_inner.cbl", true, &fixture_.progress),
              CQVRNXCreateException::kNothingUnexecuted);
    EXPECT_FALSE(testsupport::FileExists(fixture_.OutputPath()));
    EXPECT_TRUE(fixture_.reporter.messages.empty());
    EXPECT_EQ(fixture_.progress.ids, kAllProgressTexts);
    EXPECT_TRUE(fixture_.work.Entries().empty());
}

// Shift-JIS output here, so the English header comes without a signature. The earlier contents are
// replaced, not appended to, and no other file is left beside OUTER.end.
TEST_F(WriteExceptionFileTest, ReplacesAnEarlierFile) {
    testsupport::WriteFileBytes(fixture_.OutputPath(), "earlier contents\r\n");
    const auto countLog = CountLog(kNumberMode, UnexecutedOnlyInContainedProgram());
    EXPECT_EQ(fixture_.Write(*countLog, "outer_inner.cbl", false, nullptr),
              CQVRNXCreateException::kWritten);
    EXPECT_EQ(ReadFileBytes(fixture_.OutputPath()),
              kEnglishHeader + kInnerMarker + Statement("001100"));
    EXPECT_EQ(fixture_.output.Entries(), std::vector<std::string>{"OUTER.end"});
}

// What the writer writes, the readers read back under the keys that coverage counting forms.
TEST_F(WriteExceptionFileTest, WrittenFileReadsBackAsExclusionsOfTheUnexecutedStatements) {
    const auto countLog = CountLog(kNumberMode, TwoProgramsWithUnexecutedLines());
    ASSERT_EQ(fixture_.Write(*countLog, "outer_inner.cbl", true, nullptr),
              CQVRNXCreateException::kWritten);
    ExclusionMap map;
    // A result of 0 is the success expected here. In number mode the keys are the sequence numbers
    // 500, 600 and 1100, each paired with its program.
    EXPECT_EQ(LoadExceptionMap(fixture_.OutputPath16(), TextEncoding::Utf8, fixture_.work.Path16(),
                               map, ExclusionReasonStyle::Hash, fixture_.reporter),
              0);
    const std::u16string reason = u"# " + std::u16string(20, u' ');
    EXPECT_EQ(map, (ExclusionMap{{StatementKey(500, u"OUTER"), reason},
                                 {StatementKey(600, u"OUTER"), reason},
                                 {StatementKey(1100, u"INNER"), reason}}));
    std::u16string programId;
    // ReadExceptionProgramId gives 1 with the program of the first marker, which is OUTER even
    // though INNER statements follow.
    EXPECT_EQ(ReadExceptionProgramId(fixture_.OutputPath16(), TextEncoding::Utf8,
                                     fixture_.work.Path16(), programId, fixture_.reporter),
              1);
    EXPECT_EQ(programId, u"OUTER");
    EXPECT_TRUE(fixture_.reporter.messages.empty());
}

struct FailureCase {
    const char* name;
    const char* source;
    std::vector<TestCaseRuns> testCases;
    // These are the message ids expected in order, and `progress` is the steps reached before the
    // run fails.
    std::vector<int> messages;
    std::vector<int> progress;
};

// PrintTo lets gtest print a failing parameter by its name.
void PrintTo(const FailureCase& param, std::ostream* out) {
    *out << param.name;
}

class WriteExceptionFileFailureTest : public ::testing::TestWithParam<FailureCase> {
  protected:
    testsupport::InstalledTestCatalogue catalogue_{CatalogueLanguage::English};
    WriterFixture fixture_;
};

// On every failure the earlier OUTER.end keeps its bytes and the work folder is left empty.
TEST_P(WriteExceptionFileFailureTest, LeavesTheEarlierFileAndNoWorkingFile) {
    const std::string earlier = "LUMORAN QV-RUNTALLIX earlier file\r\n";
    testsupport::WriteFileBytes(fixture_.OutputPath(), earlier);
    const auto countLog = CountLog(kNumberMode, GetParam().testCases);
    EXPECT_EQ(fixture_.Write(*countLog, GetParam().source, true, &fixture_.progress),
              CQVRNXCreateException::kFailed);
    EXPECT_EQ(fixture_.reporter.Ids(), GetParam().messages);
    EXPECT_EQ(fixture_.progress.ids, GetParam().progress);
    EXPECT_EQ(ReadFileBytes(fixture_.OutputPath()), earlier);
    EXPECT_TRUE(fixture_.work.Entries().empty());
    EXPECT_EQ(fixture_.output.Entries(), std::vector<std::string>{"OUTER.end"});
}

// Each failure shows how far the run gets. With no test case it stops after merging. A source
// without a procedure division, or a missing source, stops while reading the source; the missing
// source reports an internal error before the read error. A COUNTLOG naming a unit OTHER, which
// the source does not have, passes all three steps and is rejected only while creating, yet the
// earlier file is still untouched.
INSTANTIATE_TEST_SUITE_P(
    Failures, WriteExceptionFileFailureTest,
    ::testing::Values(
        FailureCase{"NoTestCase",
                    "outer_inner.cbl",
                    {},
                    {msg::kTestCaseNotFound},
                    {msg::kExclusionProgressMerging}},
        FailureCase{"SourceWithoutProcedureDivision",
                    "no_procedure_division.cbl",
                    TwoProgramsWithUnexecutedLines(),
                    {msg::kSourceNoProcedureDivision},
                    {msg::kExclusionProgressMerging, msg::kExclusionProgressReadingSource}},
        FailureCase{"MissingSource",
                    "missing.cbl",
                    TwoProgramsWithUnexecutedLines(),
                    {msg::kInternalError, msg::kSourceReadError},
                    {msg::kExclusionProgressMerging, msg::kExclusionProgressReadingSource}},
        FailureCase{"CountLogOfAnotherSource",
                    "outer_inner.cbl",
                    {{{u"OUTER", 3, {{4, 0}}}, {u"OTHER", 9, {{10, 0}}}}},
                    {msg::kSourceProgramIdMismatch},
                    kAllProgressTexts}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// This writer has no progress and no output encoding set. The open error names the full output
// path as its first insert and carries the shown error text as its second.
TEST_F(WriteExceptionFileTest, MissingOutputFolderReportsTheOpenError) {
    const auto countLog = CountLog(kNumberMode, TwoProgramsWithUnexecutedLines());
    CQVRNXCreateException writer(fixture_.reporter);
    writer.SetSourcePath(Utf8ToUtf16(FixturePath("outer_inner.cbl")));
    writer.SetWorkFolder(fixture_.work.Path16());
    writer.SetSourceEncoding(kUtf8Source);
    const std::u16string output = fixture_.output.At16("missing/OUTER.end");
    EXPECT_EQ(writer.WriteExceptionFile(output, *countLog), CQVRNXCreateException::kFailed);
    ASSERT_EQ(fixture_.reporter.Ids(), std::vector<int>{msg::kExclusionOpenError});
    EXPECT_EQ(fixture_.reporter.messages[0].insert1, output);
    EXPECT_EQ(Utf16ToUtf8(fixture_.reporter.messages[0].insert2), "11002:Undefined file");
    EXPECT_TRUE(fixture_.work.Entries().empty());
}

// The missing work folder is rejected before any progress step is reported, so no output file is
// ever created.
TEST_F(WriteExceptionFileTest, UnusableWorkFolderFailsBeforeAnyStep) {
    const auto countLog = CountLog(kNumberMode, TwoProgramsWithUnexecutedLines());
    CQVRNXCreateException writer(fixture_.reporter, &fixture_.progress);
    writer.SetSourcePath(Utf8ToUtf16(FixturePath("outer_inner.cbl")));
    writer.SetWorkFolder(fixture_.work.At16("missing"));
    EXPECT_EQ(writer.WriteExceptionFile(fixture_.OutputPath16(), *countLog),
              CQVRNXCreateException::kFailed);
    EXPECT_EQ(fixture_.reporter.Ids(), std::vector<int>{msg::kWorkFolderError});
    EXPECT_TRUE(fixture_.progress.ids.empty());
    EXPECT_FALSE(testsupport::FileExists(fixture_.OutputPath()));
}

}  // namespace
}  // namespace qvrnx
