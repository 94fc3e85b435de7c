// OptionWords.h - tells the option words of a console command apart from names and values.
//
// Options and absolute paths both start with "/" on this platform. An argument is an option
// only when it is one of the command's own option words (compared without regard to case), so
// folders such as "/data" or "/tmp" are ordinary names and values.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace qvrnx {

class OptionWords {
  public:
    OptionWords(std::initializer_list<std::u16string_view> words) : words_(words) {}

    // True when `argument` is one of the words, in any case.
    bool Contains(std::u16string_view argument) const;

  private:
    std::vector<std::u16string_view> words_;
};

// True for a "/word" (a "/" and no further separator) that is neither one of `words` nor an
// existing file or folder: a misspelt option rather than a name.
bool IsUnknownOptionWord(std::u16string_view argument, const OptionWords& words);

}  // namespace qvrnx
