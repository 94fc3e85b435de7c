// TableOptions.cpp - reads and checks the table command's options.
#include "table/TableOptions.h"

#include "cli/OptionWords.h"
#include "core/base/AsciiCase.h"
#include "core/countlog/CountLogNames.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/text/ByteLength.h"
#include "table/TableMessageIds.h"
#include "table/TableNames.h"

namespace qvrnx {
namespace {

using Error = std::optional<Message>;

// The size check comes first so that substr never starts before the beginning of text. A text
// shorter than end is false without any comparison. Otherwise only the last end.size() characters
// are compared, with case ignored.
bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() &&
           EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// A folder path without its trailing separator (the root keeps its one).
std::u16string WithoutTrailingSeparator(std::u16string_view path) {
    std::u16string result(path);
    // Strips every trailing separator but stops at one character, so a path made only of
    // separators shrinks to a single one instead of becoming empty.
    while (result.size() > 1 && result.back() == platform::kPathSeparator) {
        result.pop_back();
    }
    return result;
}

// The set that IsOptionWord and TakeValue consult when deciding whether the next argument is a
// value. It names the same sixteen words as kHandlers in ReadOne. An option added to one list must
// be added to the other, or a word will be dispatched but swallowed as a value, or the other way
// round.
const OptionWords kOptionWords{u"/IF", u"/ID", u"/MR", u"/MK", u"/TI", u"/SF", u"/SD",  u"/IS",
                               u"/IU", u"/OF", u"/OD", u"/OS", u"/OU", u"/EX", u"/SHD", u"/NOLOG"};

// Builds the error returned by a handler: a message id plus the text inserted into it, empty
// unless given.
Error Fail(int id, std::u16string insert = {}) {
    return Message{id, std::move(insert)};
}

// Walks the arguments; each handler takes the option's value, if any, from here.
class OptionReader {
  public:
    // Keeps references only, so the arguments and data must outlive the reader. ParseTableOptions
    // satisfies this by using a temporary within one call.
    OptionReader(const std::vector<std::u16string>& arguments, CVKTABData& data)
        : arguments_(arguments), data_(data) {}

    // index_ is a member so that handlers can advance it through TakeValue; the loop's increment
    // then steps past a consumed value. Reading stops at the first error, and fields already set
    // by earlier options stay set in data_.
    Error ReadAll() {
        for (index_ = 0; index_ < arguments_.size(); ++index_) {
            if (Error error = ReadOne(arguments_[index_])) {
                return error;
            }
        }
        return std::nullopt;
    }

  private:
    // The next argument when it is a value (not an option word); it is then consumed.
    std::optional<std::u16string> TakeValue() {
        // Whether an argument is a value depends only on the option-word list, so absolute paths
        // such as "/data" are values. In "/OF /OD x", /OF gets no value, and /OD is read on the
        // next pass with x as its value.
        if (index_ + 1 < arguments_.size() && !IsOptionWord(arguments_[index_ + 1])) {
            return arguments_[++index_];
        }
        return std::nullopt;
    }
    // Lets InputFolder tell "an option follows" apart from other missing-value cases, which get a
    // different message.
    bool NextIsOptionWord() const {
        return index_ + 1 < arguments_.size() && IsOptionWord(arguments_[index_ + 1]);
    }

    // The table is built once and searched in order with case ignored. Any argument that is not a
    // listed word fails here with itself as the insert. This includes a second value after an
    // option, e.g. the b in "/IF a b".
    Error ReadOne(const std::u16string& argument) {
        using Handler = Error (OptionReader::*)();
        static const std::pair<std::u16string_view, Handler> kHandlers[] = {
            {u"/IF", &OptionReader::InputFile},    {u"/ID", &OptionReader::InputFolder},
            {u"/MR", &OptionReader::Cumulative},   {u"/MK", &OptionReader::Individual},
            {u"/TI", &OptionReader::TestCaseList}, {u"/SF", &OptionReader::SourceFile},
            {u"/SD", &OptionReader::SourceFolder}, {u"/IS", &OptionReader::SourceShiftJis},
            {u"/IU", &OptionReader::SourceUtf8},   {u"/OF", &OptionReader::CsvFile},
            {u"/OD", &OptionReader::OutputFolder}, {u"/OS", &OptionReader::CsvShiftJis},
            {u"/OU", &OptionReader::CsvUtf8},      {u"/EX", &OptionReader::Exclusion},
            {u"/SHD", &OptionReader::Shd},         {u"/NOLOG", &OptionReader::NoLog},
        };
        for (const auto& [word, handler] : kHandlers) {
            if (EqualsIgnoringCase(argument, word)) {
                return (this->*handler)();
            }
        }
        return Fail(msg::kTableUnknownOption, argument);
    }

    // The order of checks decides the message. A missing value comes first, then conflicts with
    // options read earlier, then the path itself must be absolute, carry the COUNTLOG extension
    // and be an existing regular file. The stored path is canonicalized.
    Error InputFile() {
        const std::optional<std::u16string> value = TakeValue();
        if (!value) {
            return Fail(msg::kTableNoInput);
        }
        // Conflict checks see only options that came earlier. In "/IF x /ID y", the clash is
        // reported by InputFolder, with its own message.
        if (data_.IsFolderMode()) {
            return Fail(msg::kTableInputFolderConflict);
        }
        if (!data_.sourceFolder.empty() || !data_.outputFolder.empty()) {
            return Fail(msg::kTableInputFileConflict);
        }
        if (!platform::IsAbsolutePath(*value) ||
            !EndsWithIgnoringCase(*value, CountLogExtension()) ||
            !platform::IsRegularFile(*value)) {
            return Fail(msg::kTableBadCountLogFile);
        }
        data_.inputFile = platform::Canonicalize(*value);
        return std::nullopt;
    }

    // The name-length check runs before the existence check, so an overlong folder reports
    // kTableNameTooLong even if it does not exist. A trailing separator does not count toward the
    // length.
    Error InputFolder() {
        if (NextIsOptionWord()) {
            return Fail(msg::kTableInputFolderIsOption);
        }
        const std::optional<std::u16string> value = TakeValue();
        if (!value || !platform::IsAbsolutePath(*value)) {
            return Fail(msg::kTableBadInputFolder);
        }
        if (ExceedsNameLimit(WithoutTrailingSeparator(*value))) {
            return Fail(msg::kTableNameTooLong, *value);
        }
        if (!platform::IsFolder(*value)) {
            return Fail(msg::kTableBadInputFolder);
        }
        if (!data_.inputFile.empty()) {
            return Fail(msg::kTableInputFileConflict);
        }
        if (!data_.sourceFile.empty() || !data_.csvFile.empty()) {
            return Fail(msg::kTableInputFolderConflict);
        }
        data_.inputFolder = platform::Canonicalize(*value);
        return std::nullopt;
    }

    // formGiven_ lets one of /MR, /MK or /TI be chosen once; repeating the same word also fails.
    // Without any of them, formType keeps whatever data already held.
    Error Form(CsvFormType type) {
        if (formGiven_) {
            return Fail(msg::kTableSecondFormOption);
        }
        formGiven_ = true;
        data_.formType = type;
        return std::nullopt;
    }
    Error Cumulative() { return Form(CsvFormType::Cumulative); }
    Error TestCaseList() { return Form(CsvFormType::TestCaseList); }
    // The test case name is optional. When it is absent, testCaseName becomes empty, replacing any
    // earlier value.
    Error Individual() {
        if (Error error = Form(CsvFormType::Individual)) {
            return error;
        }
        const std::optional<std::u16string> name = TakeValue();
        if (name && ExceedsNameLimit(*name)) {
            return Fail(msg::kTestCaseNameTooLong);
        }
        data_.testCaseName = name.value_or(std::u16string());
        return std::nullopt;
    }

    // A missing value is not an error: a bare /SF is ignored and leaves sourceFile as it was. The
    // folder-mode conflict is checked only when a value is present.
    Error SourceFile() {
        const std::optional<std::u16string> value = TakeValue();
        if (!value) {
            return std::nullopt;
        }
        if (data_.IsFolderMode()) {
            return Fail(msg::kTableInputFolderConflict);
        }
        if (!platform::IsAbsolutePath(*value) || !EndsWithIgnoringCase(*value, kSourceSuffix) ||
            !platform::IsRegularFile(*value)) {
            return Fail(msg::kTableBadSourceFile);
        }
        data_.sourceFile = platform::Canonicalize(*value);
        return std::nullopt;
    }

    // It checks only for a clash with an earlier /IF, not IsFolderMode.
    Error SourceFolder() {
        const std::optional<std::u16string> value = TakeValue();
        if (!value || !platform::IsAbsolutePath(*value)) {
            return Fail(msg::kTableBadSourceFolder);
        }
        if (ExceedsNameLimit(WithoutTrailingSeparator(*value))) {
            return Fail(msg::kTableNameTooLong, *value);
        }
        if (!platform::IsFolder(*value)) {
            return Fail(msg::kTableBadSourceFolder);
        }
        if (!data_.inputFile.empty()) {
            return Fail(msg::kTableInputFileConflict);
        }
        data_.sourceFolder = platform::Canonicalize(*value);
        return std::nullopt;
    }

    // The path is canonicalized before it is split, and both the folder and name parts must be
    // non-empty. csvDrive is always set to empty here.
    Error CsvFile() {
        const std::optional<std::u16string> value = TakeValue();
        if (!value) {
            return std::nullopt;
        }
        if (data_.IsFolderMode()) {
            return Fail(msg::kTableInputFolderConflict);
        }
        if (!platform::IsAbsolutePath(*value) || !EndsWithIgnoringCase(*value, kCsvSuffix)) {
            return Fail(msg::kTableBadCsvFile);
        }
        const std::u16string path = platform::Canonicalize(*value);
        const platform::PathParts parts = platform::SplitPath(path);
        if (parts.folder.empty() || parts.name.empty()) {
            return Fail(msg::kTablePathSplitFailed, path);
        }
        data_.csvFile = path;
        data_.csvDrive = u"";
        data_.csvFolder = parts.folder;
        data_.csvName = parts.name;
        return std::nullopt;
    }

    // The folder need not exist yet; it is rejected only when something exists at the path and is
    // not a folder. With no value, the message insert is empty.
    Error OutputFolder() {
        const std::optional<std::u16string> value = TakeValue();
        if (!value || !platform::IsAbsolutePath(*value)) {
            return Fail(msg::kTableBadOutputFolder, value.value_or(std::u16string()));
        }
        if (ExceedsNameLimit(WithoutTrailingSeparator(*value))) {
            return Fail(msg::kTableNameTooLong, *value);
        }
        if (platform::PathExists(*value) && !platform::IsFolder(*value)) {
            return Fail(msg::kTableBadOutputFolder, value.value_or(std::u16string()));
        }
        if (!data_.inputFile.empty()) {
            return Fail(msg::kTableInputFileConflict);
        }
        data_.outputFolder = platform::Canonicalize(*value);
        return std::nullopt;
    }

    // Sets the encoding of the sources or of the CSV files, each at most once.
    Error Encoding(bool source, TextEncoding encoding) {
        bool& given = source ? sourceEncodingGiven_ : csvEncodingGiven_;
        if (given) {
            return Fail(source ? msg::kTableSourceEncodingTwice : msg::kTableCsvEncodingTwice);
        }
        given = true;
        (source ? data_.sourceEncoding : data_.csvEncoding) = encoding;
        return std::nullopt;
    }
    Error SourceShiftJis() { return Encoding(true, TextEncoding::ShiftJis); }
    Error SourceUtf8() { return Encoding(true, TextEncoding::Utf8); }
    Error CsvShiftJis() { return Encoding(false, TextEncoding::ShiftJis); }
    Error CsvUtf8() { return Encoding(false, TextEncoding::Utf8); }

    // The value is optional and a later /EX overwrites an earlier one. The path is checked only in
    // ValidateExclusionPath, because it depends on the mode, which is known only after all options
    // are read.
    Error Exclusion() {
        data_.exclusionInUse = true;
        data_.exclusionPath = TakeValue().value_or(std::u16string());
        return std::nullopt;
    }
    Error Shd() {
        data_.shdGiven = true;
        return std::nullopt;
    }
    Error NoLog() {
        data_.noLog = true;
        return std::nullopt;
    }

    const std::vector<std::u16string>& arguments_;
    CVKTABData& data_;
    size_t index_ = 0;
    // A form and each encoding may be chosen once.
    bool formGiven_ = false;
    bool sourceEncodingGiven_ = false;
    bool csvEncodingGiven_ = false;
};

// An /EX without a path, or no /EX, passes. In file mode the path must be a regular file. In
// folder mode it must be a folder within the name limit, measured without trailing separators.
Error ValidateExclusionPath(const CVKTABData& data) {
    const std::u16string& path = data.exclusionPath;
    if (!data.exclusionInUse || path.empty()) {
        return std::nullopt;
    }
    if (!data.IsFolderMode()) {
        return platform::IsRegularFile(path) ? Error{}
                                             : Fail(msg::kTableExclusionFileNotFound, path);
    }
    if (ExceedsNameLimit(WithoutTrailingSeparator(path))) {
        return Fail(msg::kTableNameTooLong, path);
    }
    return platform::IsFolder(path) ? Error{} : Fail(msg::kTableExclusionFolderNotFound, path);
}

}  // namespace

// Case is ignored, as stated for the option words.
bool IsOptionWord(std::u16string_view argument) {
    return kOptionWords.Contains(argument);
}

// Scans every argument independently of ParseTableOptions, so it answers even when parsing would
// stop at an earlier error. Only the exact word matches, case aside.
bool HasNoLogOption(const std::vector<std::u16string>& arguments) {
    for (const std::u16string& argument : arguments) {
        if (EqualsIgnoringCase(argument, u"/NOLOG")) {
            return true;
        }
    }
    return false;
}

std::optional<Message> ParseTableOptions(const std::vector<std::u16string>& arguments,
                                         CVKTABData& data) {
    return OptionReader(arguments, data).ReadAll();
}

// The checks run in this order and the first failure is returned. A missing /IF or /ID comes
// first, then the COPY-phrase companion used as /IF, then the /EX path.
std::optional<Message> ValidateTableOptions(CVKTABData& data) {
    if (data.inputFile.empty() && !data.IsFolderMode()) {
        return Fail(msg::kTableNoInput);
    }
    if (!data.IsFolderMode() && IsCompanionPath(data.inputFile)) {
        return Fail(msg::kTableBadCountLogFile);
    }
    if (Error error = ValidateExclusionPath(data)) {
        return error;
    }
    return std::nullopt;
}

}  // namespace qvrnx
