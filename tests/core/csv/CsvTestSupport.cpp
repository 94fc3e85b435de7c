// CsvTestSupport.cpp - what the CSV form tests share.
#include "CsvTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"
#include "core/platform/Language.h"

namespace qvrnx::testsupport {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    // Unlike ReadFileBytes, a missing file is recorded as a test failure. Reading still continues
    // and returns empty text.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "missing " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LineCount {
    // Line number under NONUMBER or sequence number under NUMBER, with its run count in one test
    // case.
    int32_t number;
    int32_t runCount;
};

struct UnitSpec {
    std::u16string name;
    // The line of the unit's PROCEDURE DIVISION header, which is also its first counted line in
    // MainCountLog.
    int32_t procedureLine;
    std::vector<LineCount> lines;
};

struct Period {
    std::u16string firstDate;
    std::u16string firstTime;
    std::u16string lastDate;
    std::u16string lastTime;
};

// Serves every record type that has the four date and time setters: program, test case and their
// copy counterparts.
template <class Record>
void SetPeriod(Record& record, const Period& period) {
    record.SetFirstDate(period.firstDate);
    record.SetFirstTime(period.firstTime);
    record.SetLastDate(period.lastDate);
    record.SetLastTime(period.lastTime);
}

// The program period runs from the start of T1 to the end of T2.
const Period kProgramPeriod{u"2024/05/17", u"09:10:11", u"2024/06/01", u"18:00:00"};
const Period kT1Period{u"2024/05/17", u"09:10:11", u"2024/05/17", u"09:30:00"};
const Period kT2Period{u"2024/06/01", u"17:00:00", u"2024/06/01", u"18:00:00"};

std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(const std::u16string& name, const Period& period,
                                                int32_t inserted, int32_t deleted,
                                                const std::vector<UnitSpec>& units) {
    auto testCase = CQVRNXTestCaseInf::Create();
    testCase->SetTestCaseName(name);
    SetPeriod(*testCase, period);
    testCase->SetInsertedLines(inserted);
    testCase->SetDeletedLines(deleted);
    for (const UnitSpec& unitSpec : units) {
        // Each unit gets its lines in the order given; all lines pass 0 as the third constructor
        // argument.
        auto unit = std::make_unique<CQVRNXInSideProgramInf>(unitSpec.name, unitSpec.procedureLine);
        for (const LineCount& line : unitSpec.lines) {
            unit->AddLine(CQVRNXLineInf(line.number, line.runCount, 0));
        }
        testCase->AddProgramUnit(std::move(unit));
    }
    return testCase;
}

struct CopyLine {
    std::u16string key;
    std::u16string statement;
    int32_t runCount;
};

std::unique_ptr<CQVRNXTestCaseInfCopyWord> MakeCopyTestCase(const std::u16string& name,
                                                            const Period& period,
                                                            int32_t procedureLine,
                                                            const std::vector<CopyLine>& lines) {
    // The copy test case always holds a single unit named MAIN.
    auto testCase = CQVRNXTestCaseInfCopyWord::Create();
    testCase->SetTestCaseName(name);
    SetPeriod(*testCase, period);
    auto unit = std::make_unique<CQVRNXInSideProgramInfCopyWord>(u"MAIN", procedureLine);
    for (const CopyLine& line : lines) {
        unit->AddLine(CQVRNXLineInfCopyWord(line.key, line.statement, line.runCount, 0));
    }
    testCase->AddProgramUnit(std::move(unit));
    return testCase;
}

}  // namespace

void InstallFormCatalogue(CatalogueLanguage language, const std::string& extraSource) {
    // Joins the shared messages, the form texts and any extra lines into one source, parses it for
    // the chosen language and installs it globally until TearDown clears it.
    const std::filesystem::path folder = QVRNX_CATALOGUE_DIR;
    const std::string source = ReadText(folder / "shared_messages.txt") + "\n" +
                               ReadText(folder / "form_texts.txt") + "\n" + extraSource;
    InstallCatalogue(std::make_unique<MessageCatalogue>(ParseCatalogue(source, language)));
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    // A missing file gives an empty string without failing the test; the callers compare the
    // result anyway.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    // trunc drops any earlier content before the new bytes are written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    // The directory_iterator order is unspecified. The callers compare against an empty list or a
    // single entry, so the order does not matter.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        entries.push_back(entry.path());
    }
    return entries;
}

std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(QVRNX_TEST_FIXTURES) / name;
}

std::string ExpectedForm(const std::string& name, const std::filesystem::path& sourcePath) {
    std::string expected = ReadText(FixturePath(name));
    const std::string placeholder = "@SOURCE@";
    // Replaces every occurrence, so a form may name the source path more than once.
    for (size_t at = expected.find(placeholder); at != std::string::npos;
         at = expected.find(placeholder, at)) {
        expected.replace(at, placeholder.size(), sourcePath.string());
    }
    return expected;
}

std::unique_ptr<CQVRNXProgramInf> MainCountLog(int32_t mode) {
    auto countLog = CQVRNXProgramInf::Create();
    countLog->SetProgramName(u"MAIN");
    countLog->SetAccumulationMode(mode);
    SetPeriod(*countLog, kProgramPeriod);
    if (mode == kNoNumber) {
        countLog->AddTestCase(MakeTestCase(
            u"T1", kT1Period, 0, 0,
            {{u"MAIN", 3, {{3, 0}, {4, 2}, {6, 1}, {7, 0}, {9, 1}}}, {u"SUB", 13, {{14, 0}}}}));
        countLog->AddTestCase(MakeTestCase(
            u"T2", kT2Period, 0, 0,
            {{u"MAIN", 3, {{3, 0}, {4, 1}, {6, 1}, {7, 0}, {9, 1}}}, {u"SUB", 13, {{14, 1}}}}));
    } else {
        countLog->AddTestCase(
            MakeTestCase(u"T1", kT1Period, 0, 0,
                         {{u"MAIN", 300, {{300, 0}, {400, 2}, {600, 1}, {700, 0}, {900, 1}}},
                          {u"SUB", 1300, {{1400, 0}}}}));
        // T2 no longer reaches line 900 but now counts line 800: one line inserted, one
        // deleted.
        countLog->AddTestCase(
            MakeTestCase(u"T2", kT2Period, 1, 1,
                         {{u"MAIN", 300, {{300, 0}, {400, 1}, {600, 0}, {700, 0}, {800, 1}}},
                          {u"SUB", 1300, {{1400, 1}}}}));
    }
    return countLog;
}

std::unique_ptr<CQVRNXProgramInfCopyWord> CopyCountLog(int32_t mode) {
    auto countLog = CQVRNXProgramInfCopyWord::Create();
    countLog->SetProgramName(u"MAIN");
    countLog->SetAccumulationMode(mode);
    SetPeriod(*countLog, {u"2024/05/18", u"08:00:00", u"2024/06/02", u"07:00:00"});
    const int32_t procedureLine = mode == kNoNumber ? 3 : 300;
    const std::u16string first = mode == kNoNumber ? u"4-1" : u"400-1";
    const std::u16string second = mode == kNoNumber ? u"4-2" : u"400-2";
    countLog->AddTestCase(
        MakeCopyTestCase(u"T1", {u"2024/05/17", u"09:10:12", u"2024/05/17", u"09:30:01"},
                         procedureLine, {{first, u"MOVE A TO B", 1}, {second, u"ADD 1 TO C", 0}}));
    // In T2 neither copied statement runs; in T1 only the MOVE runs, once.
    countLog->AddTestCase(
        MakeCopyTestCase(u"T2", {u"2024/06/01", u"17:00:01", u"2024/06/01", u"18:00:01"},
                         procedureLine, {{first, u"MOVE A TO B", 0}, {second, u"ADD 1 TO C", 0}}));
    return countLog;
}

// Both subfolders are created with the fixture. csvPath_ only names a file in the output folder;
// the file does not exist until a test or run writes it.
CsvFormTest::CsvFormTest()
    : folder_(scratch_.Path()),
      workFolder_(scratch_.MakeFolder("work")),
      outFolder_(scratch_.MakeFolder("out")),
      csvPath_(outFolder_ / "form.csv") {}

void CsvFormTest::SetUp() {
    // Every test starts with the English catalogue; a test may install another one over it.
    InstallFormCatalogue(CatalogueLanguage::English);
}

void CsvFormTest::TearDown() {
    // Clears the global catalogue so no test inherits another test's texts.
    InstallCatalogue(nullptr);
}

// Fills the fields most tests share. It sets no copy log, exclusions or test case name, and uses
// UTF-8 for both encodings and English (US) for both languages.
CsvFormRequest CsvFormTest::Request(CsvFormType formType, const CQVRNXProgramInf& countLog) const {
    CsvFormRequest request;
    request.formType = formType;
    request.countLog = &countLog;
    request.csvPath = csvPath_.u16string();
    request.sourcePath = FixturePath("MAIN_utf8.cbl").u16string();
    request.workFolder = workFolder_.u16string();
    request.sourceEncoding = TextEncoding::Utf8;
    request.csvEncoding = TextEncoding::Utf8;
    request.uiLanguage = platform::kLanguageEnglishUs;
    request.userLanguage = platform::kLanguageEnglishUs;
    // A fixed creation time keeps the time stamp in the expected files stable: 2024-07-08
    // 09:05:03.
    request.creationTime = platform::LocalTime{2024, 7, 8, 9, 5, 3, 0};
    return request;
}

int CsvFormTest::Run(const CsvFormRequest& request) {
    // Passes progress_, so each run records its progress ids for the tests to compare.
    return CQVRNXCreateCSVFile(reporter_, &progress_).Run(request);
}

}  // namespace qvrnx::testsupport
