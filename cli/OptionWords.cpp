// OptionWords.cpp - tells the option words of a console command apart from names and values.
#include "cli/OptionWords.h"

#include "core/base/AsciiCase.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"

namespace qvrnx {

bool OptionWords::Contains(std::u16string_view argument) const {
    for (const std::u16string_view word : words_) {
        if (EqualsIgnoringCase(argument, word)) {
            return true;
        }
    }
    return false;
}

namespace {

constexpr char16_t kOptionMark = u'/';

// True when `text` holds a path separator of this platform or the option mark.
bool HoldsSeparator(std::u16string_view text) {
    return text.find(kOptionMark) != std::u16string_view::npos ||
           text.find(platform::kPathSeparator) != std::u16string_view::npos;
}

}  // namespace

bool IsUnknownOptionWord(std::u16string_view argument, const OptionWords& words) {
    return argument.size() > 1 && argument.front() == kOptionMark &&
           !HoldsSeparator(argument.substr(1)) && !words.Contains(argument) &&
           !platform::PathExists(argument);
}

}  // namespace qvrnx
