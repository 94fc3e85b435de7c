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

bool IsUnknownOptionWord(std::u16string_view argument, const OptionWords& words) {
    return argument.size() > 1 && argument.front() == platform::kPathSeparator &&
           argument.find(platform::kPathSeparator, 1) == std::u16string_view::npos &&
           !words.Contains(argument) && !platform::PathExists(argument);
}

}  // namespace qvrnx
