// CommandLine.cpp - reads the accumulation command's arguments into the option record.
#include "accumulate/CommandLine.h"

#include <cstddef>
#include <string_view>

#include "accumulate/AccumulateMessageIds.h"
#include "cli/OptionWords.h"
#include "core/base/AsciiCase.h"
#include "core/messages/MessageIds.h"
#include "core/text/ByteLength.h"

namespace qvrnx {
namespace {

// The same list serves two ends: TakeFolder refuses to take one of these words as a folder, and an
// argument that is none of them may be reported as an unknown option.
const OptionWords kOptionWords{u"/OUT", u"/NEW", u"/MODE", u"/TCASE", u"/CODE", u"/TEMP"};

// Walks the arguments once. `index_` is a member so that each value-taking helper can consume the
// following argument by advancing it; the loop's increment then moves past that value.
class CommandLineParser {
  public:
    CommandLineParser(const std::vector<std::u16string>& arguments, CommandLine& commandLine,
                      Reporter& reporter)
        : arguments_(arguments), commandLine_(commandLine), reporter_(reporter) {}

    ParseResult Parse() {
        for (index_ = 0; index_ < arguments_.size(); ++index_) {
            // Parsing stops at the first usage error, and later arguments are never read; anything
            // taken before the error stays in `commandLine`.
            if (!TakeArgument(arguments_[index_])) {
                return ParseResult::kUsageError;
            }
        }
        return ParseResult::kOk;
    }

  private:
    // False on a usage error.
    bool TakeArgument(const std::u16string& argument) {
        CQvrnData& options = commandLine_.options;
        // Option words are tried first, without regard to case, so "/out" is /OUT. After them
        // comes the unknown-word test, and only an argument that passes neither is kept as a file
        // name.
        if (EqualsIgnoringCase(argument, u"/OUT")) {
            return TakeFolder(options.countLogFolder);
        }
        if (EqualsIgnoringCase(argument, u"/TEMP")) {
            return TakeFolder(options.workFolder);
        }
        if (EqualsIgnoringCase(argument, u"/NEW")) {
            options.newFlag = 1;
            return true;
        }
        if (EqualsIgnoringCase(argument, u"/MODE")) {
            return TakeChoice({u"NUMBER", AccumulationMode::Number},
                              {u"NONUMBER", AccumulationMode::NoNumber}, options.accumulationMode);
        }
        if (EqualsIgnoringCase(argument, u"/CODE")) {
            return TakeChoice({u"UTF8", TextEncoding::Utf8}, {u"SJIS", TextEncoding::ShiftJis},
                              options.countFileEncoding);
        }
        if (EqualsIgnoringCase(argument, u"/TCASE")) {
            return TakeTestCaseName();
        }
        if (IsUnknownOptionWord(argument, kOptionWords)) {
            reporter_.Report(msg::kUnrecognisedOption, argument);
            // An unknown word is reported and then dropped: it is not kept as a file name, and
            // parsing goes on.
            return true;
        }
        // Wildcard names are kept as given and in order; SelectCountFile expands them later.
        commandLine_.countFileNames.push_back(argument);
        return true;
    }

    // False when the option is the last argument, which each caller treats as a usage error.
    bool HasValue() const { return index_ + 1 < arguments_.size(); }
    const std::u16string& NextArgument() const { return arguments_[index_ + 1]; }

    // A following option word is the next option, not the folder.
    bool TakeFolder(std::u16string& folder) {
        if (!HasValue()) {
            return false;
        }
        // For "/OUT /TEMP x", /OUT leaves its folder at its earlier value and still succeeds, and
        // /TEMP is read on the next turn. An empty COUNTLOG folder is later reported as 10109.
        if (!kOptionWords.Contains(NextArgument())) {
            folder = arguments_[++index_];
        }
        return true;
    }

    // One value word of an option and what it sets.
    template <class T>
    struct Choice {
        std::u16string_view word;
        T value;
    };

    // Sets `field` to the value of the choice whose word the next argument is; any other word
    // is a usage error.
    template <class T>
    bool TakeChoice(Choice<T> first, Choice<T> second, T& field) {
        if (!HasValue()) {
            return false;
        }
        // The value is consumed even when it matches neither word, and the caller then fails.
        const std::u16string& value = arguments_[++index_];
        // For example, "/MODE number" matches the first word and sets AccumulationMode::Number.
        for (const Choice<T>& choice : {first, second}) {
            if (EqualsIgnoringCase(value, choice.word)) {
                field = choice.value;
                return true;
            }
        }
        return false;
    }

    bool TakeTestCaseName() {
        if (!HasValue()) {
            return false;
        }
        const std::u16string& name = arguments_[++index_];
        // A name that is too long is reported together with the name, and the whole parse fails.
        if (ExceedsNameLimit(name)) {
            reporter_.Report(msg::kTestCaseNameTooLong, name);
            return false;
        }
        commandLine_.options.testCaseName = name;
        return true;
    }

    const std::vector<std::u16string>& arguments_;
    CommandLine& commandLine_;
    Reporter& reporter_;
    std::size_t index_ = 0;
};

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::u16string>& arguments, CommandLine& commandLine,
                             Reporter& reporter) {
    return CommandLineParser(arguments, commandLine, reporter).Parse();
}

}  // namespace qvrnx
