// TableOptionsTest.cpp - the table command's options: every error with its message id, and
// the settings they leave.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "table/TableOptions.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using testsupport::ScratchFolder;

// Files and folders that the cases name through placeholders such as "{clg}".
class OptionFiles {
  public:
    // Every file is made once for each OptionFiles object. The map keys are the placeholders
    // exactly as they appear in the case arguments.
    OptionFiles() {
        names_["{clg}"] = folder_.Write("in/a.clg", "x");
        names_["{CLG}"] = folder_.Write("in/B.CLG", "x");
        // This is a COUNTLOG companion name (___COPY), which /IF refuses with 10001.
        names_["{copy}"] = folder_.Write("in/a___COPY.clg", "x");
        names_["{cob}"] = folder_.Write("src/a.cob", "x");
        names_["{end}"] = folder_.Write("ex/a.end", "x");
        names_["{file}"] = folder_.Write("notes.txt", "x");
        names_["{dir}"] = folder_.MakeFolder("in");
        // Nothing is created here. Cases append suffixes such as ".clg" or "/csv" to name paths
        // that do not exist.
        names_["{missing}"] = folder_.At("nowhere");
        std::string deep;
        // Nine folder names of 30 letters each, joined by 8 separators, give 9*30 + 8 = 278 bytes
        // below the scratch folder. The "too long" cases expect 10109 for this path.
        for (int level = 0; level < 9; ++level) {
            deep += (level == 0 ? "" : "/") + std::string(30, static_cast<char>('a' + level));
        }
        names_["{long}"] = folder_.MakeFolder(deep);
    }

    std::u16string Expand(const std::string& argument) const {
        std::string text = argument;
        // Placeholders are replaced in map key order. Each search starts again from the beginning,
        // so every occurrence is replaced; for example "{dir}/./a.clg" becomes
        // "<scratch>/in/./a.clg".
        for (const auto& [placeholder, path] : names_) {
            for (size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder)) {
                text.replace(at, placeholder.size(), path);
            }
        }
        // The text is converted to UTF-16 only once, after every replacement is done.
        return Utf8ToUtf16(text);
    }

    std::vector<std::u16string> ExpandAll(const std::vector<std::string>& arguments) const {
        std::vector<std::u16string> expanded;
        for (const std::string& argument : arguments) {
            expanded.push_back(Expand(argument));
        }
        return expanded;
    }

  private:
    ScratchFolder folder_;
    std::map<std::string, std::string> names_;
};

// Parsing and the checks after it, as the command runs them.
std::optional<Message> ParseAndValidate(const std::vector<std::u16string>& arguments,
                                        CVKTABData& data) {
    // Validation runs only when parsing produced no error, so a parse message always wins over a
    // validation message.
    if (std::optional<Message> error = ParseTableOptions(arguments, data)) {
        return error;
    }
    return ValidateTableOptions(data);
}

// expectedInsert is expanded and then compared with the message's insert1. An empty value means
// insert1 must be empty.
struct OptionCase {
    const char* title;
    std::vector<std::string> arguments;
    int expectedId;              // 0: accepted
    std::string expectedInsert;  // placeholders allowed
};

// The two lengths frame the /MK test-case name limit: 255 bytes is accepted and 256 is refused
// with 10108.
const std::string kName255(255, 'n');
const std::string kName256(256, 'n');

// The message can depend on the order of options. "IF then ID" gives 10005 but "ID then IF" gives
// 10025. A missing value is also handled differently: it is ignored for /SF and /OF but is an
// error for /SD and /OD. /ID gives 30021 when followed by an option, yet 10002 when it is last.
const OptionCase kCases[] = {
    {"no arguments", {}, 10000, ""},
    {"IF without value", {"/IF"}, 10000, ""},
    {"IF followed by an option", {"/IF", "/MR"}, 10000, ""},
    {"IF relative", {"/IF", "in/a.clg"}, 10001, ""},
    {"IF not clg", {"/IF", "{file}"}, 10001, ""},
    {"IF missing", {"/IF", "{missing}.clg"}, 10001, ""},
    {"IF names a folder", {"/IF", "{dir}"}, 10001, ""},
    {"IF COPY-phrase COUNTLOG", {"/IF", "{copy}"}, 10001, ""},
    {"IF upper-case extension", {"/IF", "{CLG}"}, 0, ""},
    {"MR and TI", {"/MR", "/TI", "/IF", "{clg}"}, 10023, ""},
    {"MK and MR", {"/IF", "{clg}", "/MK", "/MR"}, 10023, ""},
    {"MR twice", {"/MR", "/MR"}, 10023, ""},
    {"IS and IU", {"/IS", "/IU"}, 10021, ""},
    {"IS twice", {"/IS", "/IS"}, 10021, ""},
    {"OU and OS", {"/OU", "/OS"}, 10022, ""},
    {"IF then ID", {"/IF", "{clg}", "/ID", "{dir}"}, 10005, ""},
    {"ID then IF", {"/ID", "{dir}", "/IF", "{clg}"}, 10025, ""},
    {"IF then SD", {"/IF", "{clg}", "/SD", "{dir}"}, 10005, ""},
    {"SD then IF", {"/SD", "{dir}", "/IF", "{clg}"}, 10005, ""},
    {"IF then OD", {"/IF", "{clg}", "/OD", "{dir}"}, 10005, ""},
    {"ID then SF", {"/ID", "{dir}", "/SF", "{cob}"}, 10025, ""},
    {"SF then ID", {"/SF", "{cob}", "/ID", "{dir}"}, 10025, ""},
    {"ID then OF", {"/ID", "{dir}", "/OF", "/out/a.csv"}, 10025, ""},
    {"OF then ID", {"/OF", "/out/a.csv", "/ID", "{dir}"}, 10025, ""},
    {"ID followed by an option", {"/ID", "/MR"}, 30021, ""},
    {"ID last", {"/ID"}, 10002, ""},
    {"ID relative", {"/ID", "in"}, 10002, ""},
    {"ID names a file", {"/ID", "{file}"}, 10002, ""},
    {"ID missing", {"/ID", "{missing}"}, 10002, ""},
    {"ID too long", {"/ID", "{long}"}, 10109, "{long}"},
    {"ID with trailing separator", {"/ID", "{dir}/"}, 0, ""},
    {"MK name of 256 bytes", {"/MK", kName256}, 10108, ""},
    {"MK name of 255 bytes", {"/IF", "{clg}", "/MK", kName255}, 0, ""},
    {"SF not cob", {"/IF", "{clg}", "/SF", "{file}"}, 30014, ""},
    {"SF relative", {"/IF", "{clg}", "/SF", "src/a.cob"}, 30014, ""},
    {"SF without value is ignored", {"/IF", "{clg}", "/SF"}, 0, ""},
    {"SD without value", {"/ID", "{dir}", "/SD"}, 30006, ""},
    {"SD missing", {"/ID", "{dir}", "/SD", "{missing}"}, 30006, ""},
    {"SD names a file", {"/ID", "{dir}", "/SD", "{file}"}, 30006, ""},
    {"SD too long", {"/ID", "{dir}", "/SD", "{long}"}, 10109, "{long}"},
    {"OF relative", {"/IF", "{clg}", "/OF", "out.csv"}, 30013, ""},
    {"OF not csv", {"/IF", "{clg}", "/OF", "/out/a.txt"}, 30013, ""},
    {"OF without value is ignored", {"/IF", "{clg}", "/OF"}, 0, ""},
    {"OD without value", {"/ID", "{dir}", "/OD"}, 30005, ""},
    {"OD relative", {"/ID", "{dir}", "/OD", "out"}, 30005, "out"},
    {"OD names a file", {"/ID", "{dir}", "/OD", "{file}"}, 30005, "{file}"},
    {"OD too long", {"/ID", "{dir}", "/OD", "{long}/x"}, 10109, "{long}/x"},
    {"OD not yet made", {"/ID", "{dir}", "/OD", "{missing}/csv"}, 0, ""},
    {"unknown option", {"/ID", "{dir}", "/XYZ"}, 10101, "/XYZ"},
    // A folder directly below the root is a value, not an option.
    {"ID below the root", {"/ID", "/tmp"}, 0, ""},
    {"OD below the root", {"/ID", "{dir}", "/OD", "/tmp"}, 0, ""},
    {"SD below the root", {"/ID", "{dir}", "/SD", "/tmp"}, 0, ""},
    {"folder below the root standing alone", {"/ID", "{dir}", "/tmp"}, 10101, "/tmp"},
    {"stray word", {"/ID", "{dir}", "stray"}, 10101, "stray"},
    {"EX last", {"/IF", "{clg}", "/EX"}, 0, ""},
    {"EX file missing", {"/IF", "{clg}", "/EX", "{missing}.end"}, 10041, "{missing}.end"},
    {"EX file given", {"/IF", "{clg}", "/EX", "{end}"}, 0, ""},
    {"EX folder missing", {"/ID", "{dir}", "/EX", "{missing}"}, 10042, "{missing}"},
    {"EX folder too long", {"/ID", "{dir}", "/EX", "{long}"}, 10109, "{long}"},
    {"EX folder given", {"/ID", "{dir}", "/EX", "{dir}"}, 0, ""},
    {"option words in any case", {"/if", "{clg}", "/mr", "/Nolog", "/shd", "/iu", "/ou"}, 0, ""},
};

TEST(TableOptions, EachCaseGivesItsMessage) {
    const OptionFiles files;
    for (const OptionCase& c : kCases) {
        SCOPED_TRACE(c.title);
        CVKTABData data;
        const std::optional<Message> error = ParseAndValidate(files.ExpandAll(c.arguments), data);
        if (c.expectedId == 0) {
            // When a case that should be accepted fails, the id of its message is printed to help
            // diagnosis.
            EXPECT_FALSE(error.has_value()) << (error ? error->id : 0);
            continue;
        }
        // ASSERT ends the whole test here, because dereferencing an empty optional below would be
        // invalid; later cases then do not run.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->id, c.expectedId);
        EXPECT_EQ(error->insert1, files.Expand(c.expectedInsert));
    }
}

TEST(TableOptions, DefaultsAfterValidation) {
    const OptionFiles files;
    CVKTABData data;
    // The optional converts to false when there is no message, so this asserts that parsing and
    // validation both passed.
    ASSERT_FALSE(ParseAndValidate(files.ExpandAll({"/IF", "{clg}"}), data));
    EXPECT_EQ(data.formType, CsvFormType::Cumulative);
    EXPECT_EQ(data.sourceEncoding, TextEncoding::ShiftJis);
    EXPECT_EQ(data.csvEncoding, TextEncoding::ShiftJis);
    EXPECT_FALSE(data.exclusionInUse);
    EXPECT_FALSE(data.IsFolderMode());
}

TEST(TableOptions, ValuesAreStored) {
    const OptionFiles files;
    CVKTABData data;
    ASSERT_FALSE(ParseAndValidate(
        files.ExpandAll({"/MK", "TC-1", "/IF", "{dir}/./a.clg", "/IU", "/OU", "/OF", "/out/x/f.csv",
                         "/EX", "{end}", "/SHD", "/NOLOG", "/SF", "{cob}"}),
        data));
    EXPECT_EQ(data.formType, CsvFormType::Individual);
    EXPECT_EQ(data.testCaseName, u"TC-1");
    EXPECT_EQ(data.inputFile, files.Expand("{clg}"));
    EXPECT_EQ(data.sourceEncoding, TextEncoding::Utf8);
    EXPECT_EQ(data.csvEncoding, TextEncoding::Utf8);
    EXPECT_EQ(data.csvFile, u"/out/x/f.csv");
    // The /OF path is split into a folder that keeps its trailing separator and a name without
    // ".csv": "/out/x/f.csv" gives "/out/x/" and "f".
    EXPECT_EQ(data.csvFolder, u"/out/x/");
    EXPECT_EQ(data.csvName, u"f");
    EXPECT_TRUE(data.exclusionInUse);
    EXPECT_EQ(data.exclusionPath, files.Expand("{end}"));
    EXPECT_TRUE(data.shdGiven);
    EXPECT_TRUE(data.noLog);
    EXPECT_EQ(data.sourceFile, files.Expand("{cob}"));
}

TEST(TableOptions, ExclusionWithoutPathAndIndividualWithoutName) {
    const OptionFiles files;
    CVKTABData data;
    // /MK is followed by an option, so it takes no test-case name. /EX comes last, so exclusion is
    // switched on with no path. The trailing separator of "{dir}/" is dropped from inputFolder.
    ASSERT_FALSE(ParseAndValidate(files.ExpandAll({"/ID", "{dir}/", "/MK", "/EX"}), data));
    EXPECT_TRUE(data.IsFolderMode());
    EXPECT_EQ(data.inputFolder, files.Expand("{dir}"));
    EXPECT_EQ(data.formType, CsvFormType::Individual);
    EXPECT_TRUE(data.testCaseName.empty());
    EXPECT_TRUE(data.exclusionInUse);
    EXPECT_TRUE(data.exclusionPath.empty());
}

TEST(TableOptions, OptionWordsAndNoLog) {
    EXPECT_TRUE(IsOptionWord(u"/MR"));
    EXPECT_TRUE(IsOptionWord(u"/nolog"));
    EXPECT_FALSE(IsOptionWord(u"/anything"));
    // Only the listed option words count, in any case. A word like "/data" or "/home/a.clg" is
    // treated as a path.
    EXPECT_FALSE(IsOptionWord(u"/data"));
    EXPECT_FALSE(IsOptionWord(u"/home/a.clg"));
    EXPECT_FALSE(IsOptionWord(u"MR"));
    EXPECT_FALSE(IsOptionWord(u""));
    // HasNoLogOption matches a whole argument only. "/x/NOLOG" is a path that merely ends in
    // NOLOG, so it does not count.
    EXPECT_TRUE(HasNoLogOption({u"/ID", u"/x/y", u"/nolog"}));
    EXPECT_FALSE(HasNoLogOption({u"/ID", u"/x/NOLOG"}));
}

}  // namespace
}  // namespace qvrnx
