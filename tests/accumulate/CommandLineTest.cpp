// CommandLineTest.cpp - the accumulation command's option parsing: values, usage errors,
// unrecognised options and COUNT file names.
#include "accumulate/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccumulateTestSupport.h"
#include "accumulate/AccumulateMessageIds.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::RecordingReporter;

// This value is put into the work folder before every parse, so a case that expects it shows that
// the parser left the work folder alone.
constexpr char16_t kDefaultWork[] = u"/default/work";

// One report the parse should make: its message id and its first insert, in the order given.
struct ReportedMessage {
    int id;
    std::u16string insert;
};

// One parse scenario and its expected outcome. mode, utf8 and newFlag are compared as numbers, and
// a nonzero utf8 expects UTF-8 where zero expects Shift JIS. The option fields are checked only
// when result is kOk.
struct ParseCase {
    const char* title;
    std::vector<std::u16string> arguments;
    ParseResult result;
    std::u16string countLogFolder;
    std::u16string workFolder;
    int32_t mode;
    int32_t utf8;
    int32_t newFlag;
    std::u16string testCaseName;
    std::vector<std::u16string> files;
    std::vector<ReportedMessage> messages;
};

// Builds a string of count copies of one UTF-16 unit, used for the length-limit names.
std::u16string Repeat(char16_t unit, size_t count) {
    return std::u16string(count, unit);
}

// 255 single-byte units are the longest test case name the cases accept, and kName256 is one byte
// over.
const std::u16string kName255 = Repeat(u'a', 255);
const std::u16string kName256 = Repeat(u'a', 256);
// Units above U+0080 count two bytes each.
const std::u16string kJapanese254 = Repeat(u'試', 127);
// Under the two-byte rule, 127 units make 254 bytes and are accepted, while 128 units make 256
// bytes, over the 255 limit.
const std::u16string kJapanese256 = Repeat(u'試', 128);

// On kUsageError rows only the result and the messages are compared, because the test returns
// before reading the option fields.
const ParseCase kParseCases[] = {
    {"plain run",
     {u"/OUT", u"out", u"run.cnt"},
     ParseResult::kOk,
     u"out",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {u"run.cnt"},
     {}},
    {"every option, any letter case",
     {u"/out", u"logs", u"/Mode", u"number", u"/CODE", u"Utf8", u"/tcase", u"T1", u"/temp", u"work",
      u"/new", u"a.cnt"},
     ParseResult::kOk,
     u"logs",
     u"work",
     1,
     1,
     1,
     u"T1",
     {u"a.cnt"},
     {}},
    {"explicit defaults",
     {u"/MODE", u"NONUMBER", u"/CODE", u"SJIS", u"x"},
     ParseResult::kOk,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {u"x"},
     {}},
    {"absolute paths are names and folders",
     {u"/OUT", u"/var/log/qv", u"/home/ana/run.cnt", u"/TEMP", u"/tmp/w/"},
     ParseResult::kOk,
     u"/var/log/qv",
     u"/tmp/w/",
     0,
     0,
     0,
     u"",
     {u"/home/ana/run.cnt"},
     {}},
    {"names keep their order",
     {u"b*.cnt", u"/OUT", u"o", u"a.cnt", u"c?.cnt"},
     ParseResult::kOk,
     u"o",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {u"b*.cnt", u"a.cnt", u"c?.cnt"},
     {}},
    {"/OUT followed by an option takes no value",
     {u"/OUT", u"/NEW", u"a.cnt"},
     ParseResult::kOk,
     u"",
     kDefaultWork,
     0,
     0,
     1,
     u"",
     {u"a.cnt"},
     {}},
    {"/TEMP followed by an option keeps the default",
     {u"/TEMP", u"/NEW", u"a.cnt"},
     ParseResult::kOk,
     u"",
     kDefaultWork,
     0,
     0,
     1,
     u"",
     {u"a.cnt"},
     {}},
    // Folders and files directly below the root are names and values, not options; a folder
    // spelt like an option word is written with a trailing separator.
    {"folders below the root are values",
     {u"/OUT", u"/data", u"/TEMP", u"/x-not-there", u"/tmp", u"/new/"},
     ParseResult::kOk,
     u"/data",
     u"/x-not-there",
     0,
     0,
     0,
     u"",
     {u"/tmp", u"/new/"},
     {}},
    {"unrecognised options are reported and parsing goes on",
     {u"/X", u"/OUT", u"o", u"/NUMBER", u"a.cnt"},
     ParseResult::kOk,
     u"o",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {u"a.cnt"},
     {{msg::kUnrecognisedOption, u"/X"}, {msg::kUnrecognisedOption, u"/NUMBER"}}},
    {"/MODE takes the next argument whatever it is",
     {u"/MODE", u"/NEW"},
     ParseResult::kUsageError,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {},
     {}},
    {"/MODE with another value",
     {u"/OUT", u"o", u"/MODE", u"FAST", u"a.cnt"},
     ParseResult::kUsageError,
     u"o",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {},
     {}},
    {"/CODE with another value",
     {u"/CODE", u"EUC", u"a.cnt"},
     ParseResult::kUsageError,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {},
     {}},
    {"/OUT last",
     {u"a.cnt", u"/OUT"},
     ParseResult::kUsageError,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {u"a.cnt"},
     {}},
    {"/TEMP last", {u"/TEMP"}, ParseResult::kUsageError, u"", kDefaultWork, 0, 0, 0, u"", {}, {}},
    {"/MODE last", {u"/MODE"}, ParseResult::kUsageError, u"", kDefaultWork, 0, 0, 0, u"", {}, {}},
    {"/CODE last", {u"/CODE"}, ParseResult::kUsageError, u"", kDefaultWork, 0, 0, 0, u"", {}, {}},
    {"/TCASE last", {u"/TCASE"}, ParseResult::kUsageError, u"", kDefaultWork, 0, 0, 0, u"", {}, {}},
    {"/TCASE of 255 bytes",
     {u"/TCASE", kName255},
     ParseResult::kOk,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     kName255,
     {},
     {}},
    {"/TCASE of 256 bytes",
     {u"/TCASE", kName256, u"a.cnt"},
     ParseResult::kUsageError,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {},
     {{msg::kTestCaseNameTooLong, kName256}}},
    {"/TCASE of 254 bytes in Japanese",
     {u"/TCASE", kJapanese254},
     ParseResult::kOk,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     kJapanese254,
     {},
     {}},
    {"/TCASE of 256 bytes in Japanese",
     {u"/TCASE", kJapanese256},
     ParseResult::kUsageError,
     u"",
     kDefaultWork,
     0,
     0,
     0,
     u"",
     {},
     {{msg::kTestCaseNameTooLong, kJapanese256}}},
};

// Each kParseCases entry runs as its own test with a fresh CommandLine and reporter.
class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, FillsTheOptionsAndReports) {
    const ParseCase& c = GetParam();
    CommandLine commandLine;
    // Preset so that cases without /TEMP, or with /TEMP followed by an option, can expect
    // kDefaultWork.
    commandLine.options.workFolder = kDefaultWork;
    RecordingReporter reporter;

    EXPECT_EQ(ParseCommandLine(c.arguments, commandLine, reporter), c.result);

    // ASSERT, not EXPECT, so the loop below never indexes past either vector when the counts
    // differ.
    ASSERT_EQ(reporter.messages.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(reporter.messages[i].id, c.messages[i].id);
        EXPECT_EQ(reporter.messages[i].insert1, c.messages[i].insert);
    }
    if (c.result == ParseResult::kUsageError) {
        return;  // the record is not used after a usage error
    }
    const CQvrnData& options = commandLine.options;
    EXPECT_EQ(options.countLogFolder, c.countLogFolder);
    EXPECT_EQ(options.workFolder, c.workFolder);
    // StoredWord gives the mode as a number. The cases show NUMBER stored as 1 and NONUMBER as 0.
    EXPECT_EQ(StoredWord(options.accumulationMode), c.mode);
    EXPECT_EQ(options.countFileEncoding, c.utf8 != 0 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
    EXPECT_EQ(options.newFlag, c.newFlag);
    EXPECT_EQ(options.testCaseName, c.testCaseName);
    // No argument sets formatWord, so it must stay 0 after every successful parse.
    EXPECT_EQ(options.formatWord, 0);
    EXPECT_EQ(commandLine.countFileNames, c.files);
}

// Test names are built from the titles by turning every character that is not a letter or digit
// into '_'; "/OUT last" becomes "_OUT_last". Titles must stay distinct after this change, or gtest
// reports duplicate names.
INSTANTIATE_TEST_SUITE_P(Cases, ParseCommandLineTest, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) {
                             std::string name;
                             for (const char* c = info.param.title; *c != '\0'; ++c) {
                                 // The cast to unsigned char keeps isalnum defined for bytes above
                                 // 127.
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*c)) ? *c
                                                                                             : '_');
                             }
                             return name;
                         });

}  // namespace
}  // namespace qvrnx
