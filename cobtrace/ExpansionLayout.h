// ExpansionLayout.h - where the lines of a compilation come from, read from cobc's
// preprocessor output (cobc -E): every line with its file, its physical line and the COPY
// statement whose expansion holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qvrnx::cobtrace {

// One line of the preprocessed text.
struct SourcePlace {
    int file = 0;  // index into ExpansionLayout::Files()
    int line = 0;  // physical line in that file, from 1
    // 0 for the compiled source itself, else the number of the COPY statement whose expansion
    // holds the line: COPY statements are numbered from 1 in the order the compiler met them
    // (those of COPY members included).
    int expansion = 0;
};

class ExpansionLayout {
  public:
    // Reads the text of cobc -E: "#line N "file"" directives and the lines they number.
    static ExpansionLayout Parse(std::string_view preprocessed);

    // File names as cobc spells them; the compiled source is the first.
    const std::vector<std::string>& Files() const { return files_; }
    const SourcePlace& PlaceAt(size_t position) const { return places_[position]; }
    size_t PlaceCount() const { return places_.size(); }

    // The first position at or after `from` that holds line `line` of `file`; when none
    // follows, the first position that holds it; nothing when no position does.
    std::optional<size_t> Find(std::string_view file, int line, size_t from) const;

  private:
    int FileIndex(std::string_view name);
    void Add(const SourcePlace& place);

    std::vector<std::string> files_;
    std::vector<SourcePlace> places_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> positions_;
};

}  // namespace qvrnx::cobtrace
