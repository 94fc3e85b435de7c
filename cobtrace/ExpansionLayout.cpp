// ExpansionLayout.cpp - follows the "#line" directives of cobc -E. A directive that names a
// file not open yet enters a COPY member (a new expansion); one that names a file further up
// the stack returns to it; one that names the current file only renumbers.
#include "cobtrace/ExpansionLayout.h"

#include <algorithm>
#include <charconv>

namespace qvrnx::cobtrace {
namespace {

constexpr std::string_view kLineDirective = "#line ";

uint64_t Key(int file, int line) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(file)) << 32) | static_cast<uint32_t>(line);
}

struct Directive {
    int line = 0;
    std::string_view file;
};

std::optional<Directive> ParseDirective(std::string_view text) {
    if (!text.starts_with(kLineDirective)) {
        return std::nullopt;
    }
    text.remove_prefix(kLineDirective.size());
    Directive directive;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), directive.line);
    size_t open = text.find('"');
    size_t close = text.rfind('"');
    if (error != std::errc() || open == std::string_view::npos || close <= open) {
        return std::nullopt;
    }
    directive.file = text.substr(open + 1, close - open - 1);
    return directive;
}

struct OpenFile {
    int file;
    int expansion;
};

}  // namespace

// Line numbers start at 1 so that text before the first directive is still placed, under an
// unnamed file.
ExpansionLayout ExpansionLayout::Parse(std::string_view preprocessed) {
    ExpansionLayout layout;
    std::vector<OpenFile> stack;
    int expansions = 0;
    int line = 1;
    size_t start = 0;
    while (start < preprocessed.size()) {
        size_t end = preprocessed.find('\n', start);
        if (end == std::string_view::npos) {
            end = preprocessed.size();
        }
        std::string_view text = preprocessed.substr(start, end - start);
        start = end + 1;
        if (std::optional<Directive> directive = ParseDirective(text)) {
            int file = layout.FileIndex(directive->file);
            auto open = std::find_if(stack.begin(), stack.end(),
                                     [&](const OpenFile& entry) { return entry.file == file; });
            // Returning to an open file pops every file above it; naming the top file pops
            // nothing.
            if (open != stack.end()) {
                stack.erase(open + 1, stack.end());
            } else {
                // A file not on the stack is a new expansion even if it was met before: main (0),
                // entering A (1), back, B (2), then A again gives 3. Only the first file pushed
                // gets 0.
                stack.push_back(OpenFile{file, stack.empty() ? 0 : ++expansions});
            }
            // The directive numbers the line after it and takes no place itself.
            line = directive->line;
            continue;
        }
        if (stack.empty()) {
            stack.push_back(OpenFile{layout.FileIndex(""), 0});
        }
        // Positions are appended in increasing order, which keeps each list sorted for the
        // lower_bound in Find.
        layout.Add(SourcePlace{stack.back().file, line++, stack.back().expansion});
    }
    return layout;
}

std::optional<size_t> ExpansionLayout::Find(std::string_view file, int line, size_t from) const {
    auto name = std::find(files_.begin(), files_.end(), file);
    if (name == files_.end()) {
        return std::nullopt;
    }
    auto found = positions_.find(Key(static_cast<int>(name - files_.begin()), line));
    if (found == positions_.end()) {
        return std::nullopt;
    }
    const std::vector<uint32_t>& positions = found->second;
    // With positions 3, 40 and 90, from 41 gives 90 and from 91 wraps to 3. A list exists only
    // once a position was added to it, so front() always has an element.
    auto next = std::lower_bound(positions.begin(), positions.end(), from);
    return next != positions.end() ? *next : positions.front();
}

int ExpansionLayout::FileIndex(std::string_view name) {
    auto found = std::find(files_.begin(), files_.end(), name);
    if (found != files_.end()) {
        return static_cast<int>(found - files_.begin());
    }
    files_.emplace_back(name);
    return static_cast<int>(files_.size() - 1);
}

void ExpansionLayout::Add(const SourcePlace& place) {
    positions_[Key(place.file, place.line)].push_back(static_cast<uint32_t>(places_.size()));
    places_.push_back(place);
}

}  // namespace qvrnx::cobtrace
