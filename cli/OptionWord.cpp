// OptionWord.cpp - how the console commands tell an option word from a name.
#include "cli/OptionWord.h"

#include "core/platform/PathRules.h"

namespace qvrnx {

bool IsOptionWord(std::u16string_view argument) {
    return !argument.empty() && argument.front() == platform::kPathSeparator &&
           argument.find(platform::kPathSeparator, 1) == std::u16string_view::npos;
}

}  // namespace qvrnx
