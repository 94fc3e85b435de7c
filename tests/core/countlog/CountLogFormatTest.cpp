// CountLogFormatTest.cpp - COUNTLOG bytes against hand-written expected bytes: storing,
// loading, re-storing, and refusing malformed input.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "CountLogTrees.h"
#include "HexBytes.h"
#include "core/base/CoreErrors.h"
#include "core/countlog/CountLogFile.h"

namespace qvrnx {
namespace {

using testsupport::DescribeStored;
using testsupport::HexBytes;
using testsupport::HexFixture;
using testsupport::Repeat;
using testsupport::ToHex;

// --- the byte forms of the three fixtures ------------------------------------------------

TEST(CountLogStoreTest, NormalProgramWithTwoTestCases) {
    // Each builder tree must serialize to its fixture byte for byte.
    EXPECT_EQ(ToHex(SerializeCountLog(*testsupport::NormalTwoTestCasesTree())),
              ToHex(HexFixture("normal_two_test_cases.hex")));
}

TEST(CountLogStoreTest, CopyWordProgramWithTwoTestCases) {
    EXPECT_EQ(ToHex(SerializeCountLog(*testsupport::CopyWordTwoTestCasesTree())),
              ToHex(HexFixture("copyword_two_test_cases.hex")));
}

TEST(CountLogStoreTest, ProgramWithoutTestCasesEndsAfterTheTrailingWord) {
    EXPECT_EQ(ToHex(SerializeCountLog(*testsupport::NoTestCasesTree())),
              ToHex(HexFixture("no_test_cases.hex")));
}

// Setting the count to 3 on a tree with no test cases still gives the fixture, so the written
// count is the number of records actually written, not the stored field.
TEST(CountLogStoreTest, WrittenCountIsTheNumberOfRecordsThatFollow) {
    auto program = testsupport::NoTestCasesTree();
    program->SetTestCaseCount(3);
    EXPECT_EQ(ToHex(SerializeCountLog(*program)), ToHex(HexFixture("no_test_cases.hex")));
}

TEST(CountLogLoadTest, NormalProgramWithTwoTestCases) {
    const auto program = ParseCountLog(HexFixture("normal_two_test_cases.hex"));
    // DescribeStored compares the whole loaded tree with the builder's tree.
    EXPECT_EQ(DescribeStored(*program), DescribeStored(*testsupport::NormalTwoTestCasesTree()));
    // Spot checks by hand, so the comparison above does not rest on the builder alone.
    EXPECT_EQ(program->GetTestCaseCount(), 2);
    const auto* first = program->FindTestCase(u"A");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetProgramUnits().size(), 2u);
    const auto& outer = *first->GetProgramUnits().front();
    EXPECT_EQ(outer.GetLineCount(), 2);
    // The outer unit's last line carries the negative run count -1.
    EXPECT_EQ(outer.GetLines().back().GetRunCount(), -1);
    EXPECT_EQ(first->GetProgramUnits().back()->GetUnitName(), u"SUB");
    EXPECT_EQ(program->GetTrailingWord(), 5);
}

// Fields the format does not carry keep their initial values after loading: Selected is 1, and the
// mode, kind, mark and run-time fields are 0.
TEST(CountLogLoadTest, FieldsThatAreNotStoredTakeTheirInitialValues) {
    const auto program = ParseCountLog(HexFixture("normal_two_test_cases.hex"));
    EXPECT_EQ(program->GetSelected(), 1);
    EXPECT_EQ(program->GetCreateMode(), 0);
    EXPECT_EQ(program->GetSourceKind(), 0);
    EXPECT_EQ(program->GetModeShown(), 0);
    for (const auto& testCase : program->GetTestCases()) {
        EXPECT_EQ(testCase->GetNewMark(), 0);
        for (const auto& unit : testCase->GetProgramUnits()) {
            EXPECT_EQ(unit->GetRunTimeWord(), 0);
        }
    }
}

TEST(CountLogLoadTest, CopyWordProgramWithTwoTestCases) {
    const auto program = ParseCountLogCopyWord(HexFixture("copyword_two_test_cases.hex"));
    EXPECT_EQ(DescribeStored(*program), DescribeStored(*testsupport::CopyWordTwoTestCasesTree()));
    // Copy-word lines carry a text line key and statement text, checked here on the first line of
    // the first unit.
    const auto& line =
        program->GetTestCases().front()->GetProgramUnits().front()->GetLines().front();
    EXPECT_EQ(line.GetLineKey(), u"1-1");
    EXPECT_EQ(line.GetStatementText(), u"MOVE");
}

TEST(CountLogLoadTest, ProgramWithoutTestCases) {
    const auto program = ParseCountLog(HexFixture("no_test_cases.hex"));
    EXPECT_EQ(program->GetProgramName(), u"EMPT");
    EXPECT_EQ(program->GetTestCaseCount(), 0);
    // A program read with a zero count has no test cases, so IsEmpty holds.
    EXPECT_TRUE(program->IsEmpty());
}

// A fixture file name and whether it is in the copy-word flavour, which selects the matching parse
// and serialize functions.
struct FixtureCase {
    const char* fixture;
    bool copyWord;
};

// Parses and stores again in the flavour of the fixture.
std::string Restore(const FixtureCase& fixture, std::string_view bytes) {
    return fixture.copyWord ? SerializeCountLog(*ParseCountLogCopyWord(bytes))
                            : SerializeCountLog(*ParseCountLog(bytes));
}

// Parses in the chosen flavour and discards the result; callers only care whether it throws.
void Parse(bool copyWord, std::string_view bytes) {
    if (copyWord) {
        ParseCountLogCopyWord(bytes);
    } else {
        ParseCountLog(bytes);
    }
}

void PrintTo(const FixtureCase& param, std::ostream* out) {
    *out << param.fixture;
}

class FixtureTest : public ::testing::TestWithParam<FixtureCase> {};

// Parsing a fixture and storing it again in its own flavour must reproduce its bytes exactly.
TEST_P(FixtureTest, StoringALoadedFileGivesTheSameBytes) {
    const std::string bytes = HexFixture(GetParam().fixture);
    EXPECT_EQ(ToHex(Restore(GetParam(), bytes)), ToHex(bytes));
}

// Parsing is done from memory, so only ArchiveError with EndOfFile is expected for each proper
// prefix, from 0 to size - 1 bytes.
TEST_P(FixtureTest, EveryTruncationIsAPrematureEnd) {
    const std::string bytes = HexFixture(GetParam().fixture);
    for (size_t length = 0; length < bytes.size(); ++length) {
        try {
            Parse(GetParam().copyWord, std::string_view(bytes).substr(0, length));
            ADD_FAILURE() << "prefix of " << length << " bytes was accepted";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.Cause(), ArchiveCause::EndOfFile) << "prefix of " << length;
        }
    }
}

// Each fixture parsed in the flavour it was not written in must fail on its class markers with
// BadClass.
TEST_P(FixtureTest, TheOtherFlavourIsRefusedAsBadClass) {
    try {
        Parse(!GetParam().copyWord, HexFixture(GetParam().fixture));
        FAIL() << "read in the other flavour";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.Cause(), ArchiveCause::BadClass);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureTest,
                         ::testing::Values(FixtureCase{"normal_two_test_cases.hex", false},
                                           FixtureCase{"copyword_two_test_cases.hex", true},
                                           FixtureCase{"no_test_cases.hex", false}),
                         [](const auto& info) {
                             // The test name is the fixture name up to its first dot, e.g.
                             // "normal_two_test_cases".
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

// --- hand-built records for the edge cases -------------------------------------------------

constexpr const char* kEmptyText = "FF FE FF 00 ";
// A 16-bit name length of 0x10 followed by 16 name bytes. kProgramClass is the same name behind FF
// FF and schema 1, as the first class in a file.
constexpr const char* kProgramClassName = "10 00 43 51 56 52 4E 58 50 72 6F 67 72 61 6D 49 6E 66 ";
constexpr const char* kProgramClass =
    "FF FF 01 00 10 00 43 51 56 52 4E 58 50 72 6F 67 72 61 6D 49 6E 66 ";
// A new-class marker with schema 1 and a name of 0x11 = 17 bytes; after the program class it takes
// index 2.
constexpr const char* kTestCaseClass =
    "FF FF 01 00 11 00 43 51 56 52 4E 58 54 65 73 74 43 61 73 65 49 6E 66 ";
// Unit and line class names are kept without FF FF and schema so UnitClassHex and LineClassHex can
// insert any schema. The name lengths are 0x16 = 22 and 0x0D = 13 bytes.
constexpr const char* kUnitClassName =
    "16 00 43 51 56 52 4E 58 49 6E 53 69 64 65 50 72 6F 67 72 61 6D 49 6E 66 ";
constexpr const char* kLineClassName = "0D 00 43 51 56 52 4E 58 4C 69 6E 65 49 6E 66 ";

// Program fields after the marker, with the given name and source name texts and test case
// count (hex).
std::string ProgramFieldsHex(std::string_view count, std::string_view name = kEmptyText,
                             std::string_view source = kEmptyText) {
    // The program fields in order are name and source texts, two empty texts, two zero dwords, the
    // count, five empty texts, and a closing zero dword. Pieces are joined with spaces because
    // HexBytes reads space-separated hex.
    return std::string(name) + " " + std::string(source) + " " + kEmptyText + kEmptyText +
           "00 00 00 00  00 00 00 00 " + std::string(count) + " " + Repeat(kEmptyText, 5) +
           "00 00 00 00 ";
}

std::string ProgramHex(std::string_view count, std::string_view name = kEmptyText,
                       std::string_view source = kEmptyText) {
    return kProgramClass + ProgramFieldsHex(count, name, source);
}

// Test case fields after the marker, with the given program unit count (hex).
std::string TestCaseBodyHex(std::string_view unitCount = "00 00 00 00") {
    // Test case fields: one empty text, three zero dwords, the unit count, then four empty texts.
    return kEmptyText + std::string("00 00 00 00  00 00 00 00  00 00 00 00 ") +
           std::string(unitCount) + " " + Repeat(kEmptyText, 4);
}

std::string UnitClassHex(std::string_view schema) {
    return "FF FF " + std::string(schema) + " " + kUnitClassName;
}

std::string LineClassHex(std::string_view schema) {
    return "FF FF " + std::string(schema) + " " + kLineClassName;
}

// Unit fields after the marker, with the given line count (hex).
std::string UnitBodyHex(std::string_view lineCount) {
    // Unit fields: an empty text, the line count, then a dword 7.
    return kEmptyText + std::string(lineCount) + " 07 00 00 00 ";
}

// Line fields: three dwords 10, 3 and 0. SchemaTwoOnALine reads the 3 back as the run count.
constexpr const char* kLineBody = "0A 00 00 00  03 00 00 00  00 00 00 00 ";

// A program with two empty test cases; the second begins with `secondMarker`.
std::string TwoTestCasesHex(std::string_view secondMarker) {
    // The program class is index 1 and the test case class index 2. So secondMarker "02 80" is a
    // valid reference, "01 80" names the program class (BadClass), and "00 80" or "03 80" is
    // BadIndex.
    return ProgramHex("02 00 00 00") + kTestCaseClass + TestCaseBodyHex() +
           std::string(secondMarker) + " " + TestCaseBodyHex();
}

// A program with one test case holding one unit (schema given) with one line (schema given).
std::string OneLineHex(std::string_view unitSchema, std::string_view lineSchema) {
    // Builds the nesting program, test case, unit, line, with each count set to 1 and the unit and
    // line class markers taking the given schemas.
    return ProgramHex("01 00 00 00") + kTestCaseClass + TestCaseBodyHex("01 00 00 00") +
           UnitClassHex(unitSchema) + UnitBodyHex("01 00 00 00") + LineClassHex(lineSchema) +
           kLineBody;
}

// 255 A's exceed the one-byte length, so the name takes FF plus word 00FF. 254 B's still fit in
// the single byte FE.
TEST(CountLogTextLengthTest, ByteLengthBelow255AndWordLengthFrom255) {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(std::u16string(255, u'A'));
    program->SetSourceFileName(std::u16string(254, u'B'));
    const std::string expected = HexBytes(
        ProgramHex("00 00 00 00", "FF FE FF FF FF 00 " + Repeat("41 00 ", 255),  // FF + 16-bit 255
                   "FF FE FF FE " + Repeat("42 00 ", 254)));                     // one byte 254
    const std::string written = SerializeCountLog(*program);
    EXPECT_EQ(ToHex(written), ToHex(expected));
    EXPECT_EQ(ParseCountLog(written)->GetProgramName(), std::u16string(255, u'A'));
}

// An input that must load, plus a check run on the loaded program.
struct AcceptCase {
    const char* name;
    std::string hex;
    std::function<void(const CQVRNXProgramInf&)> check;
};

void PrintTo(const AcceptCase& param, std::ostream* out) {
    *out << param.name;
}

class AcceptedInputTest : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptedInputTest, Loads) {
    const auto program = ParseCountLog(HexBytes(GetParam().hex));
    ASSERT_NE(program, nullptr);
    GetParam().check(*program);
}

// Line and program markers accept schema 2. A long-form reference (7F FF escape, then 0x80000002)
// reaches the test case class. A count of -1 reads no children and keeps -1. Narrow code page 932
// text and Unicode word and dword lengths load as text.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AcceptedInputTest,
    ::testing::Values(
        AcceptCase{"SchemaTwoOnALine", OneLineHex("01 00", "02 00"),
                   [](const CQVRNXProgramInf& p) {
                       const auto& unit = *p.GetTestCases().front()->GetProgramUnits().front();
                       EXPECT_EQ(unit.GetLines().front().GetRunCount(), 3);
                   }},
        AcceptCase{
            "SchemaTwoOnTheProgram",
            "FF FF 02 00 " + std::string(kProgramClassName) + ProgramFieldsHex("00 00 00 00"),
            [](const CQVRNXProgramInf& p) { EXPECT_EQ(p.GetTestCaseCount(), 0); }},
        AcceptCase{"LongFormClassReference", TwoTestCasesHex("FF 7F 02 00 00 80"),
                   [](const CQVRNXProgramInf& p) { EXPECT_EQ(p.GetTestCases().size(), 2u); }},
        AcceptCase{"NegativeCountReadsNoChildren", ProgramHex("FF FF FF FF"),
                   [](const CQVRNXProgramInf& p) {
                       EXPECT_TRUE(p.IsEmpty());
                       EXPECT_EQ(p.GetTestCaseCount(), -1);
                   }},
        AcceptCase{"NarrowTextInCodePage932", ProgramHex("00 00 00 00", "04 93 FA 96 7B"),
                   [](const CQVRNXProgramInf& p) { EXPECT_EQ(p.GetProgramName(), u"日本"); }},
        AcceptCase{"UnicodeWordAndDwordLengths",
                   ProgramHex("00 00 00 00", "FF FE FF FF 01 00 41 00",
                              "FF FE FF FF FF FF 02 00 00 00 42 00 43 00"),
                   [](const CQVRNXProgramInf& p) {
                       EXPECT_EQ(p.GetProgramName(), u"A");
                       EXPECT_EQ(p.GetSourceFileName(), u"BC");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// An input that must fail, and the ArchiveCause it must fail with.
struct RefusalCase {
    const char* name;
    std::string hex;
    ArchiveCause cause;
};

void PrintTo(const RefusalCase& param, std::ostream* out) {
    *out << param.name;
}

class RefusedInputTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedInputTest, IsRefusedWithItsCause) {
    try {
        ParseCountLog(HexBytes(GetParam().hex));
        FAIL() << "input was accepted";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.Cause(), GetParam().cause);
    }
}

// The unknown name differs from the program class name only in its last byte (58 instead of 66). A
// test case in the program's place, or a line in a test case's place, is BadClass. Unit schema 2
// or 0 is BadSchema, unlike the line and program schemas accepted above. A count or text length of
// 0x7FFFFFFF with too little data behind it is EndOfFile.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedInputTest,
    ::testing::Values(
        RefusalCase{"UnknownClassName",
                    "FF FF 01 00 10 00 43 51 56 52 4E 58 50 72 6F 67 72 61 6D 49 6E 58 " +
                        ProgramFieldsHex("00 00 00 00"),
                    ArchiveCause::BadClass},
        RefusalCase{"TestCaseWhereTheProgramBelongs", kTestCaseClass + TestCaseBodyHex(),
                    ArchiveCause::BadClass},
        RefusalCase{"LineWhereATestCaseBelongs",
                    ProgramHex("01 00 00 00") + LineClassHex("01 00") + kLineBody,
                    ArchiveCause::BadClass},
        RefusalCase{"ProgramClassReferencedForATestCase", TwoTestCasesHex("01 80"),
                    ArchiveCause::BadClass},
        RefusalCase{"SchemaTwoOnAProgramUnit", OneLineHex("02 00", "01 00"),
                    ArchiveCause::BadSchema},
        RefusalCase{"SchemaZeroOnAProgramUnit", OneLineHex("00 00", "01 00"),
                    ArchiveCause::BadSchema},
        RefusalCase{"IndexZero", TwoTestCasesHex("00 80"), ArchiveCause::BadIndex},
        RefusalCase{"IndexBeyondTheClassesRead", TwoTestCasesHex("03 80"), ArchiveCause::BadIndex},
        RefusalCase{"LongFormIndexBeyond", TwoTestCasesHex("FF 7F 03 00 00 80"),
                    ArchiveCause::BadIndex},
        RefusalCase{"ObjectReference", TwoTestCasesHex("01 00"), ArchiveCause::BadIndex},
        RefusalCase{"HugeTestCaseCountWithOneRecord",
                    ProgramHex("FF FF FF 7F") + kTestCaseClass + TestCaseBodyHex(),
                    ArchiveCause::EndOfFile},
        RefusalCase{"HugeLineCountWithOneRecord",
                    ProgramHex("01 00 00 00") + kTestCaseClass + TestCaseBodyHex("01 00 00 00") +
                        UnitClassHex("01 00") + UnitBodyHex("FF FF FF 7F") + LineClassHex("01 00") +
                        kLineBody,
                    ArchiveCause::EndOfFile},
        RefusalCase{"TextLongerThanTheInput",
                    ProgramHex("00 00 00 00", "FF FE FF FF FF FF FF FF FF 7F"),
                    ArchiveCause::EndOfFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountLogDamageTest, EverySingleByteChangeLoadsOrIsRefused) {
    // Each byte of a valid file in turn takes values that matter to lengths, counts and
    // markers; loading must then succeed or end with an archive error, never crash or hang.
    const std::string valid = HexFixture("normal_two_test_cases.hex");
    // Six values at each position; where a value equals the original byte, the file is unchanged
    // and must load.
    for (size_t at = 0; at < valid.size(); ++at) {
        for (const unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF}) {
            std::string damaged = valid;
            damaged[at] = static_cast<char>(value);
            try {
                // A successful load and an ArchiveError both pass; any other exception escapes and
                // fails the test.
                ParseCountLog(damaged);
            } catch (const ArchiveError&) {
            }
        }
    }
}

TEST(CountLogCopyWordSchemaTest, SchemaTwoOnACopyWordUnitIsRefused) {
    // The copy-word fixture with the unit's schema changed from 1 to 2.
    std::string bytes = HexFixture("copyword_two_test_cases.hex");
    // The first match is a new-class marker with schema 1 and a 0x1E = 30 byte name. Offset + 2 is
    // the low byte of its schema, which is set to 2.
    const std::string unitClass = HexBytes("FF FF 01 00 1E 00");
    const size_t at = bytes.find(unitClass);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] = 2;
    try {
        ParseCountLogCopyWord(bytes);
        FAIL() << "schema 2 was accepted";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.Cause(), ArchiveCause::BadSchema);
    }
}

}  // namespace
}  // namespace qvrnx
