// AccumulationRunTest.cpp - whole runs of the accumulation engine over a reader's programs,
// writing real COUNTLOG files into a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AccumulationTestSupport.h"
#include "core/accumulation/Accumulation.h"
#include "core/base/Unicode.h"
#include "core/countfile/SysCount.h"
#include "core/countlog/CountLogFile.h"
#include "core/messages/CountLogNameIds.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::Dates;
using testsupport::DescribeTree;
using testsupport::FileExists;
using testsupport::LineRow;
using testsupport::MakeProgram;
using testsupport::MakeTestCase;
using testsupport::MakeUnit;

// Create modes for MakeProgram: with 1 the COUNTLOG is built afresh from the first new test case,
// with 0 new counts are merged into the stored test case of the current name.
constexpr int32_t kNew = 1;
constexpr int32_t kUpdate = 0;
// Number modes: with 1 stored and new lines are matched by line number and inserted and deleted
// lines are counted; the value is written as the program's mode word.
constexpr int32_t kNumber = 1;
constexpr int32_t kNonumber = 0;

// Stored test cases span D0 T0 to D1 T1 and new ones D2 T2 to D3 T3, so a written tree shows which
// side each date came from: after an update a test case runs from D0 T0 to D3 T3.
const Dates kOldDates{u"D0", u"T0", u"D1", u"T1"};
const Dates kNewDates{u"D2", u"T2", u"D3", u"T3"};

// A message as "id [insert1] [insert2] subject", for readable comparisons.
std::string Describe(const Message& message) {
    // For example "10027 [] [] P2": empty inserts still show their brackets.
    return std::to_string(message.id) + " [" + Utf16ToUtf8(message.insert1) + "] [" +
           Utf16ToUtf8(message.insert2) + "] " + Utf16ToUtf8(message.subject);
}

// Builds a test case holding one unit MAIN whose PROCEDURE DIVISION line is 10; newMark 1 marks a
// test case the reader has just made, 0 one loaded from the stored COUNTLOG.
std::unique_ptr<CQVRNXTestCaseInf> TestCaseWithMain(std::u16string_view name, int32_t newMark,
                                                    const Dates& dates,
                                                    const std::vector<LineRow>& lines) {
    auto testCase = MakeTestCase<CQVRNXTestCaseInf>(name, newMark, dates);
    testCase->AddProgramUnit(MakeUnit(u"MAIN", 10, lines));
    return testCase;
}

class AccumulationRunTest : public ::testing::Test {
  protected:
    // Every COUNTLOG the engine writes lands in the temporary folder, which is removed with the
    // fixture.
    void SetUp() override { reader.SetCountLogFolder(Utf8ToUtf16(folder.Path())); }

    // The program goes into the reader's list of plain programs; the returned reference stays
    // valid after the move because the vector holds the unique_ptr, not the object.
    CQVRNXProgramInf& Add(std::unique_ptr<CQVRNXProgramInf> program) {
        auto& added = *program;
        reader.GetPrograms().push_back(std::move(program));
        return added;
    }
    // The overload for COPY-word programs fills the reader's separate list, whose files are the
    // "___COPY" companions.
    CQVRNXProgramInfCopyWord& Add(std::unique_ptr<CQVRNXProgramInfCopyWord> program) {
        auto& added = *program;
        reader.GetCopyWordPrograms().push_back(std::move(program));
        return added;
    }

    // A program as the reader hands it over: one new test case with unit MAIN.
    CQVRNXProgramInf& AddReadProgram(std::u16string_view name, int32_t createMode, int32_t mode,
                                     const std::vector<LineRow>& lines) {
        // Current test case name T1, with a single new test case of empty name carrying kNewDates.
        auto& program = Add(MakeProgram<CQVRNXProgramInf>(name, createMode, mode, u"T1"));
        program.AddTestCase(TestCaseWithMain(u"", 1, kNewDates, lines));
        return program;
    }

    // CountLog and Companion spell the default endings ".clg" and "___COPY.clg";
    // CatalogueEndingsTest builds its names with folder.At instead.
    std::string CountLog(const std::string& name) const { return folder.At(name + ".clg"); }
    std::string Companion(const std::string& name) const { return folder.At(name + "___COPY.clg"); }
    // Loads the written COUNTLOG and renders it as indented text, one line per program, test case
    // and unit.
    std::string Stored(const std::string& name) const {
        return DescribeTree(*LoadCountLog(Utf8ToUtf16(CountLog(name))));
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : reporter.messages) {
            texts.push_back(Describe(message));
        }
        return texts;
    }

    // Members are initialised in declaration order, so folder and reporter exist before reader
    // takes reporter and engine takes both; moving engine above them would hand it unconstructed
    // objects.
    testsupport::TemporaryFolder folder;
    testsupport::RecordingReporter reporter;
    CQVRNXSysCount reader{reporter};
    CQVRNXAccumulation engine{reader, reporter};
};

TEST_F(AccumulationRunTest, NewModeWritesOnlyTheFirstNewTestCase) {
    // Three test cases: OLD is stored, the unnamed one is the first new one, LATE a second new
    // one; only the first new one may reach the file.
    auto& program = Add(MakeProgram<CQVRNXProgramInf>(u"AB", kNew, kNumber, u"TC"));
    program.SetSourceFileName(u"AB.cbl");
    program.SetCsvFileName(u"AB.csv");
    program.SetExclusionFileName(u"AB.end");
    program.SetFirstDate(u"9999");
    program.AddTestCase(TestCaseWithMain(u"OLD", 0, kOldDates, {{100, 9}}));
    auto kept = MakeTestCase<CQVRNXTestCaseInf>(u"", 1, {u"0501", u"1000", u"0502", u"1100"});
    kept->AddProgramUnit(MakeUnit(u"AB", 10, {{100, 3}, {200, -1}}));
    program.AddTestCase(std::move(kept));
    program.AddTestCase(TestCaseWithMain(u"LATE", 1, kNewDates, {{100, 7}}));

    // Run walks every program the reader holds, counting written and failed files.
    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 1);
    EXPECT_EQ(engine.GetFailed(), 0);
    EXPECT_TRUE(reporter.messages.empty());
    const std::string expected = testsupport::HexBytes(R"(
        FF FF 01 00 10 00 43 51 56 52 4E 58 50 72 6F 67 72 61 6D 49 6E 66  # CQVRNXProgramInf
        FF FE FF 02 41 00 42 00                    # program name "AB"
        FF FE FF 00                                # source file name ""
        FF FE FF 00                                # CSV file name ""
        FF FE FF 00                                # exclusion file name ""
        01 00 00 00                                # NUMBER
        00 00 00 00                                # format word
        01 00 00 00                                # one test case
        FF FE FF 04 30 00 35 00 30 00 31 00        # first date "0501"
        FF FE FF 04 31 00 30 00 30 00 30 00        # first time "1000"
        FF FE FF 04 30 00 35 00 30 00 32 00        # last date "0502"
        FF FE FF 04 31 00 31 00 30 00 30 00        # last time "1100"
        FF FE FF 02 54 00 43 00                    # current test case name "TC"
        00 00 00 00                                # trailing word
        FF FF 01 00 11 00 43 51 56 52 4E 58 54 65 73 74 43 61 73 65 49 6E 66  # CQVRNXTestCaseInf
        FF FE FF 02 54 00 43 00                    # test case name "TC"
        00 00 00 00                                # word 8
        00 00 00 00                                # inserted lines
        00 00 00 00                                # deleted lines
        01 00 00 00                                # one program unit
        FF FE FF 04 30 00 35 00 30 00 31 00        # first date
        FF FE FF 04 31 00 30 00 30 00 30 00        # first time
        FF FE FF 04 30 00 35 00 30 00 32 00        # last date
        FF FE FF 04 31 00 31 00 30 00 30 00        # last time
        FF FF 01 00 16 00 43 51 56 52 4E 58 49 6E 53 69 64 65 50 72 6F 67 72 61 6D 49 6E 66
                                                   # CQVRNXInSideProgramInf
        FF FE FF 02 41 00 42 00                    # unit name "AB"
        02 00 00 00                                # two lines
        0A 00 00 00                                # PROCEDURE DIVISION line 10
        FF FF 01 00 0D 00 43 51 56 52 4E 58 4C 69 6E 65 49 6E 66  # CQVRNXLineInf
        64 00 00 00 03 00 00 00 00 00 00 00        # line 100, run count 3, third word
        04 80                                      # CQVRNXLineInf again (class 4)
        C8 00 00 00 FF FF FF FF 00 00 00 00        # line 200, no count, third word
    )");
    const std::string written = testsupport::ReadFileBytes(CountLog("AB"));
    // Comparing hex renderings makes a mismatch print readable bytes.
    EXPECT_EQ(testsupport::ToHex(written), testsupport::ToHex(expected));
}

TEST_F(AccumulationRunTest, UpdateModeSumsIntoTheTestCaseOfTheSameName) {
    auto& program = Add(MakeProgram<CQVRNXProgramInf>(u"PAY", kUpdate, kNonumber, u"T1"));
    program.SetFirstDate(u"D0");
    program.SetFirstTime(u"T0");
    program.SetSourceFileName(u"PAY.cbl");
    program.AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 1}, {2, -1}, {3, 0}}));
    // Counts add line by line, -1 entries included: 1+2=3, -1+-1=-2, 0+4=4. The source name
    // PAY.cbl is kept here, unlike in create mode.
    program.AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 2}, {2, -1}, {3, 4}}));

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 1);
    EXPECT_EQ(engine.GetFailed(), 0);
    // The program keeps its own first date D0 T0 and takes the new last date D3 T3; the test case
    // likewise runs from its stored first date to the new last one.
    EXPECT_EQ(Stored("PAY"),
              "program PAY source[PAY.cbl] csv[] exclusion[] mode 0 format 0 test cases 1 "
              "first D0 T0 last D3 T3 current T1 trailing 0\n"
              " test case T1 word8 0 inserted 0 deleted 0 units 1 first D0 T0 last D3 T3\n"
              "  unit MAIN procedure 10: 1:3/0 2:-2/0 3:4/0\n");
}

TEST_F(AccumulationRunTest, UpdateModeAddsANewTestCaseNameAfterCheckingIt) {
    // The current name T2 matches no stored test case, so the new counts are not summed into T1.
    auto& program = Add(MakeProgram<CQVRNXProgramInf>(u"PAY", kUpdate, kNonumber, u"T2"));
    program.AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 1}, {2, 0}}));
    program.AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 5}, {2, 6}}));

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 1);
    // T2 is appended after T1, which keeps its own counts and dates; the new case's first and last
    // dates both read D3 T3.
    EXPECT_EQ(Stored("PAY"),
              "program PAY source[] csv[] exclusion[] mode 0 format 0 test cases 2 "
              "first   last D3 T3 current T2 trailing 0\n"
              " test case T1 word8 0 inserted 0 deleted 0 units 1 first D0 T0 last D1 T1\n"
              "  unit MAIN procedure 10: 1:1/0 2:0/0\n"
              " test case T2 word8 0 inserted 0 deleted 0 units 1 first D3 T3 last D3 T3\n"
              "  unit MAIN procedure 10: 1:5/0 2:6/0\n");
}

TEST_F(AccumulationRunTest, NumberModeCountsTheInsertedAndDeletedLines) {
    auto& program = Add(MakeProgram<CQVRNXProgramInf>(u"PAY", kUpdate, kNumber, u"T1"));
    program.AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{100, 1}, {200, 2}, {300, 3}}));
    // Matched by line number: 100 gives 1+1=2 and 300 gives 3+1=4; 250 exists only in the new case
    // and is kept as inserted with its 5, while 200 exists only in the stored case and is dropped
    // as deleted.
    program.AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{100, 1}, {250, 5}, {300, 1}}));

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 1);
    EXPECT_EQ(Stored("PAY"),
              "program PAY source[] csv[] exclusion[] mode 1 format 0 test cases 1 "
              "first   last D3 T3 current T1 trailing 0\n"
              " test case T1 word8 0 inserted 1 deleted 1 units 1 first D0 T0 last D3 T3\n"
              "  unit MAIN procedure 10: 100:2/0 250:5/0 300:4/0\n");
}

// Each check failure names the program and leaves its COUNTLOG file as it was.
struct CheckFailureCase {
    const char* name;
    // Alters the new test case, built to match the stored one, so that exactly one check fails.
    void (*spoil)(CQVRNXTestCaseInf& added);
    // The message id the engine must report for that failure.
    int32_t message;
};

const CheckFailureCase kCheckFailureCases[] = {
    {"one unit more",
     [](CQVRNXTestCaseInf& added) {
         added.AddProgramUnit(MakeUnit(u"SUB", 20, {{30, 1}}));
     },
     msg::kProgramCountMismatch},
    {"another unit name",
     [](CQVRNXTestCaseInf& added) { added.GetProgramUnits().front()->SetUnitName(u"OTHER"); },
     msg::kProgramNameMismatch},
    {"one line more",
     [](CQVRNXTestCaseInf& added) {
         added.GetProgramUnits().front()->AddLine(CQVRNXLineInf(3, 1, 0));
     },
     msg::kLineInfoMismatch},
    {"another PROCEDURE DIVISION line",
     [](CQVRNXTestCaseInf& added) {
         added.GetProgramUnits().front()->SetProcedureDivisionLine(11);
     },
     msg::kProcedureLineMismatch},
};

TEST_F(AccumulationRunTest, CheckFailuresAreReportedWithTheProgramNameAndNothingIsWritten) {
    for (const auto& c : kCheckFailureCases) {
        SCOPED_TRACE(c.name);
        // The fixture is reused across cases, so programs, messages and the "earlier" file are
        // reset each round to start every case from the same state.
        reader.RemoveAll();
        reporter.messages.clear();
        testsupport::WriteFileBytes(CountLog("PAY"), "earlier");
        auto& program = Add(MakeProgram<CQVRNXProgramInf>(u"PAY", kUpdate, kNonumber, u"T1"));
        program.AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 1}, {2, 0}}));
        auto added = TestCaseWithMain(u"", 1, kNewDates, {{1, 1}, {2, 0}});
        c.spoil(*added);
        program.AddTestCase(std::move(added));

        engine.Run();

        EXPECT_EQ(engine.GetWritten(), 0);
        EXPECT_EQ(engine.GetFailed(), 1);
        EXPECT_EQ(engine.GetMessage(), 0);
        // The program name is the message subject and both inserts stay empty.
        EXPECT_EQ(Messages(), std::vector<std::string>{std::to_string(c.message) + " [] [] PAY"});
        // The earlier bytes are untouched, so a failed check writes nothing, not even a partial
        // file.
        EXPECT_EQ(testsupport::ReadFileBytes(CountLog("PAY")), "earlier");
    }
}

TEST_F(AccumulationRunTest, AStaleCompanionIsRemovedAndACurrentOneWritten) {
    // PAY gets no COPY-word program, so its stale companion must go; CPY gets one, so its
    // companion is rewritten.
    testsupport::WriteFileBytes(Companion("PAY"), "stale");
    testsupport::WriteFileBytes(Companion("CPY"), "stale");
    AddReadProgram(u"PAY", kNew, kNumber, {{100, 1}});
    AddReadProgram(u"CPY", kNew, kNumber, {{100, 1}});
    auto& copies = Add(MakeProgram<CQVRNXProgramInfCopyWord>(u"CPY", kNew, kNumber, u"T1"));
    auto added = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"", 1, kNewDates);
    added->AddProgramUnit(MakeUnit(u"MAIN", 10, {{u"100-1", u"MOVE A TO B", 4}}));
    copies.AddTestCase(std::move(added));

    engine.Run();

    // Three files: PAY.clg, CPY.clg and CPY's companion.
    EXPECT_EQ(engine.GetWritten(), 3);
    EXPECT_EQ(engine.GetFailed(), 0);
    EXPECT_FALSE(FileExists(Companion("PAY")));
    EXPECT_TRUE(FileExists(CountLog("PAY")));
    // The companion now loads as a tree, keyed line "100-1" with its statement text and count 4,
    // instead of the "stale" bytes.
    EXPECT_EQ(DescribeTree(*LoadCountLogCopyWord(Utf8ToUtf16(Companion("CPY")))),
              "program CPY source[] csv[] exclusion[] mode 1 format 0 test cases 1 "
              "first D2 T2 last D3 T3 current T1 trailing 0\n"
              " test case T1 word8 0 inserted 0 deleted 0 units 1 first D2 T2 last D3 T3\n"
              "  unit MAIN procedure 10: 100-1[MOVE A TO B]:4/0\n");
}

TEST_F(AccumulationRunTest, AStaleCompanionStaysWhenTheNewCountLogCannotBePutInPlace) {
    testsupport::WriteFileBytes(Companion("PAY"), "stale");
    AddReadProgram(u"PAY", kNew, kNumber, {{100, 1}});
    // A folder sits where PAY.clg should go, so the new file cannot be put in place.
    std::filesystem::create_directory(CountLog("PAY"));

    engine.Run();

    EXPECT_EQ(engine.GetFailed(), 1);
    // The stale companion is not removed when the program's own file fails.
    EXPECT_EQ(testsupport::ReadFileBytes(Companion("PAY")), "stale");
}

TEST_F(AccumulationRunTest, NamesThatWouldLeaveTheCountLogFolderFailAndTheOthersGoOn) {
    const std::filesystem::path inner = std::filesystem::path(folder.Path()) / "a" / "b";
    std::filesystem::create_directories(inner);
    // The COUNTLOG folder is two levels down, so "../../" would climb back to the top of the
    // temporary folder.
    reader.SetCountLogFolder(Utf8ToUtf16(inner.string()));
    // A companion file placed exactly where the escaping name would land.
    testsupport::WriteFileBytes(folder.At("ESCAPED___COPY.clg"), "victim");
    // Parent references, a bare "..", and a name with a folder part are all refused; only GOOD is
    // written.
    for (const char16_t* name : {u"../../ESCAPED", u"..", u"SUB/X", u"GOOD"}) {
        AddReadProgram(name, kNew, kNumber, {{100, 1}});
    }
    auto& copies =
        Add(MakeProgram<CQVRNXProgramInfCopyWord>(u"../../ESCAPED", kNew, kNumber, u"T1"));
    copies.AddTestCase(MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"", 1, kNewDates));

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 1);
    EXPECT_EQ(engine.GetFailed(), 4);
    // Each refusal reports message 10112 with the name as the first insert and an empty subject,
    // in the order plain programs then COPY-word programs were added.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"10112 [../../ESCAPED] [] ", "10112 [..] [] ",
                                        "10112 [SUB/X] [] ", "10112 [../../ESCAPED] [] "}));
    EXPECT_TRUE(FileExists((inner / "GOOD.clg").string()));
    EXPECT_FALSE(FileExists(folder.At("ESCAPED.clg")));
    EXPECT_EQ(testsupport::ReadFileBytes(folder.At("ESCAPED___COPY.clg")), "victim");
    std::vector<std::string> names;
    // Walks everything under the temporary folder, so a file or folder created outside a/b by any
    // rejected name would show up here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        names.push_back(entry.path().lexically_relative(folder.Path()).string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ESCAPED___COPY.clg", "a", "a/b", "a/b/GOOD.clg"}));
}

TEST_F(AccumulationRunTest, UpdateModeMergesTheCompanionTreeByKey) {
    auto& copies = Add(MakeProgram<CQVRNXProgramInfCopyWord>(u"CPY", kUpdate, kNumber, u"T1"));
    auto old = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"T1", 0, kOldDates);
    old->AddProgramUnit(MakeUnit(u"MAIN", 10, {{u"1-1", u"A", 5}, {u"3-1", u"C", 7}}));
    auto added = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"", 1, kNewDates);
    added->AddProgramUnit(MakeUnit(u"MAIN", 10, {{u"03-1", u"C", 1}}));
    copies.AddTestCase(std::move(old));
    copies.AddTestCase(std::move(added));

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 1);
    EXPECT_FALSE(FileExists(CountLog("CPY")));
    EXPECT_EQ(DescribeTree(*LoadCountLogCopyWord(Utf8ToUtf16(Companion("CPY")))),
              "program CPY source[] csv[] exclusion[] mode 1 format 0 test cases 1 "
              "first   last D3 T3 current T1 trailing 0\n"
              " test case T1 word8 0 inserted 0 deleted 1 units 1 first D0 T0 last D3 T3\n"
              "  unit MAIN procedure 10: 3-1[C]:8/0\n");
}

TEST_F(AccumulationRunTest, TwoFailuresDoNotStopThreeSuccesses) {
    AddReadProgram(u"P1", kNew, kNonumber, {{1, 1}});
    // P2 held two units under T1; the new test case has one.
    auto& mismatched = Add(MakeProgram<CQVRNXProgramInf>(u"P2", kUpdate, kNonumber, u"T1"));
    auto earlier = TestCaseWithMain(u"T1", 0, kOldDates, {{1, 1}});
    earlier->AddProgramUnit(MakeUnit(u"SUB", 20, {{5, 1}}));
    mismatched.AddTestCase(std::move(earlier));
    mismatched.AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 1}}));
    AddReadProgram(u"P3", kNew, kNonumber, {{1, 1}});
    AddReadProgram(u"P4", kNew, kNonumber, {{1, 1}});
    AddReadProgram(u"P5", kNew, kNonumber, {{1, 1}});
    // P4's COUNTLOG name is taken by a folder, so its file cannot be put in place.
    std::filesystem::create_directory(CountLog("P4"));

    engine.Run();

    // P2 fails its check and P4 fails on the folder in its way; P1, P3 and P5 are still written.
    EXPECT_EQ(engine.GetWritten(), 3);
    EXPECT_EQ(engine.GetFailed(), 2);
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(Describe(reporter.messages[0]), "10027 [] [] P2");
    const Message& writeFailure = reporter.messages[1];
    EXPECT_EQ(writeFailure.id, msg::kCountLogWriteFileError);
    // A write failure names the full COUNTLOG path as the first insert, with an empty subject,
    // unlike a check failure.
    EXPECT_EQ(Utf16ToUtf8(writeFailure.insert1), CountLog("P4"));
    EXPECT_TRUE(writeFailure.subject.empty());
    for (const char* name : {"P1", "P3", "P5"}) {
        EXPECT_TRUE(FileExists(CountLog(name))) << name;
    }
    // Nothing half-written is left beside them.
    std::vector<std::string> names;
    // Only the finished files and P4's folder are present: no temporary or partial file remains
    // from the failed write.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"P1.clg", "P3.clg", "P4.clg", "P5.clg"}));
}

TEST_F(AccumulationRunTest, ACountLogFolderThatIsAFileFailsEveryProgram) {
    const std::string notAFolder = folder.At("plain");
    testsupport::WriteFileBytes(notAFolder, "x");
    // The COUNTLOG folder path names an ordinary file.
    reader.SetCountLogFolder(Utf8ToUtf16(notAFolder));
    AddReadProgram(u"P1", kNew, kNonumber, {{1, 1}});
    AddReadProgram(u"P2", kNew, kNonumber, {{1, 1}});

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 0);
    EXPECT_EQ(engine.GetFailed(), 2);
    ASSERT_EQ(reporter.messages.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Message& message = reporter.messages[i];
        EXPECT_EQ(message.id, msg::kCountLogOpenForWriteError);
        // Each program fails when opening its own file under that path, and the message carries
        // that path, P1 then P2.
        EXPECT_EQ(Utf16ToUtf8(message.insert1), notAFolder + "/P" + std::to_string(i + 1) + ".clg");
        EXPECT_TRUE(message.subject.empty());
    }
    // The ordinary file itself is not overwritten.
    EXPECT_EQ(testsupport::ReadFileBytes(notAFolder), "x");
}

TEST_F(AccumulationRunTest, AProgramThatIsNotSelectedIsLeftAlone) {
    testsupport::WriteFileBytes(Companion("PAY"), "kept");
    // SetSelected(0) on both lists makes Run skip PAY entirely.
    AddReadProgram(u"PAY", kNew, kNonumber, {{1, 1}}).SetSelected(0);
    auto& copies = Add(MakeProgram<CQVRNXProgramInfCopyWord>(u"PAY", kNew, kNumber, u"T1"));
    copies.SetSelected(0);
    copies.AddTestCase(MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"", 1, kNewDates));

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 0);
    EXPECT_EQ(engine.GetFailed(), 0);
    EXPECT_FALSE(FileExists(CountLog("PAY")));
    // A skipped program neither writes its COUNTLOG nor removes its companion.
    EXPECT_EQ(testsupport::ReadFileBytes(Companion("PAY")), "kept");
}

class CatalogueEndingsTest : public AccumulationRunTest {
  protected:
    void SetUp() override {
        AccumulationRunTest::SetUp();
        // The catalogue changes both endings: ".log" for COUNTLOG files and "_C.log" for
        // companions.
        InstallCatalogue(std::make_unique<MessageCatalogue>(CatalogueTexts{
            {msg::kCountLogExtension, u".log"}, {msg::kCopyCountLogSuffix, u"_C.log"}}));
    }
    // Installing nullptr takes the catalogue away again so the other tests keep the default
    // endings.
    void TearDown() override { InstallCatalogue(nullptr); }
};

TEST_F(CatalogueEndingsTest, FileNamesEndAsTheCatalogueSays) {
    // A stale companion under the new ending, to be removed because PAY has no COPY-word program.
    testsupport::WriteFileBytes(folder.At("PAY_C.log"), "stale");
    AddReadProgram(u"PAY", kNew, kNonumber, {{1, 1}});
    auto& copies = Add(MakeProgram<CQVRNXProgramInfCopyWord>(u"CPY", kNew, kNumber, u"T1"));
    copies.AddTestCase(MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"", 1, kNewDates));

    engine.Run();

    EXPECT_EQ(engine.GetWritten(), 2);
    EXPECT_TRUE(FileExists(folder.At("PAY.log")));
    EXPECT_FALSE(FileExists(folder.At("PAY_C.log")));
    EXPECT_TRUE(FileExists(folder.At("CPY_C.log")));
    // No file with the default ending is written once the catalogue names another.
    EXPECT_FALSE(FileExists(CountLog("PAY")));
}

}  // namespace
}  // namespace qvrnx
