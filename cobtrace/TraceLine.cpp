// TraceLine.cpp - the layout libcob writes for each traced item:
//   "Program-Id:  " name (padded to 16) " " what (42 columns) " Line: " number (6 columns)
// where `what` is 11 blanks and the verb for a statement, or "    Entry: NAME",
// "     Exit: NAME", "  Section: NAME", "Paragraph: NAME". A program change and a source file
// change are announced on lines of their own.
#include "cobtrace/TraceLine.h"

#include <array>
#include <charconv>

namespace qvrnx::cobtrace {
namespace {

// kWhatWidth is the width of the field between the program name and " Line: ". kStatementIndent is
// the number of blanks in front of a statement's verb.
constexpr std::string_view kSourcePrefix = "Source: '";
constexpr std::string_view kProgramPrefix = "Program-Id:  ";
constexpr std::string_view kFunctionPrefix = "Function-Id: ";
constexpr std::string_view kLineLabel = " Line: ";
constexpr size_t kWhatWidth = 42;
constexpr size_t kStatementIndent = 11;

struct Marker {
    std::string_view label;
    TraceLineKind kind;
};

// The labels are matched after leading blanks are trimmed, and none of them is the start of
// another, so their order does not matter.
constexpr std::array<Marker, 4> kMarkers{{
    {"Entry: ", TraceLineKind::Entry},
    {"Exit: ", TraceLineKind::Exit},
    {"Section: ", TraceLineKind::Section},
    {"Paragraph: ", TraceLineKind::Paragraph},
}};

std::string_view TrimRight(std::string_view text) {
    size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view TrimLeft(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

TraceLine Unrecognised() {
    return TraceLine{};
}

// The line number after " Line: ": blanks, then digits to the end.
bool ParseLineNumber(std::string_view text, int& line) {
    // from_chars must consume everything after the blanks: "  123" gives 123, but "12a" and "12 "
    // are rejected.
    text = TrimLeft(text);
    if (text.empty()) {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
    return error == std::errc() && end == text.data() + text.size();
}

TraceLine ParseWhat(std::string_view program, std::string_view what, int line) {
    // A statement has 11 blanks and then a non-blank; "           ADD" gives the verb "ADD". An
    // entry label such as "     Exit: " fails this test because its label text falls inside the
    // first 11 columns.
    if (what.size() > kStatementIndent && IsBlank(what.substr(0, kStatementIndent)) &&
        what[kStatementIndent] != ' ') {
        std::string_view verb = TrimRight(what.substr(kStatementIndent));
        return TraceLine{TraceLineKind::Statement, program, verb, line};
    }
    std::string_view labelled = TrimLeft(what);
    for (const Marker& marker : kMarkers) {
        if (labelled.starts_with(marker.label)) {
            std::string_view name = TrimRight(labelled.substr(marker.label.size()));
            return TraceLine{marker.kind, program, name, line};
        }
    }
    return Unrecognised();
}

TraceLine ParseProgramLine(std::string_view rest) {
    // rfind takes the last " Line: ", so that label inside a longer name cannot shift the fields.
    size_t label = rest.rfind(kLineLabel);
    if (label == std::string_view::npos) {
        // Without a line number, this is a program-change line: one word with no inner blanks.
        std::string_view program = TrimRight(rest);
        if (program.empty() || program.find(' ') != std::string_view::npos) {
            return Unrecognised();
        }
        return TraceLine{TraceLineKind::Program, program, {}, 0};
    }
    int line = 0;
    // The label must leave room for at least one name character, the separating blank and the
    // 42-column field. With a name padded to 16, the label sits at 59, the field at 17 to 58, and
    // the blank at 16.
    if (label < kWhatWidth + 2 || !ParseLineNumber(rest.substr(label + kLineLabel.size()), line)) {
        return Unrecognised();
    }
    std::string_view what = rest.substr(label - kWhatWidth, kWhatWidth);
    std::string_view program = TrimRight(rest.substr(0, label - kWhatWidth - 1));
    if (program.empty() || rest[label - kWhatWidth - 1] != ' ') {
        return Unrecognised();
    }
    return ParseWhat(program, what, line);
}

}  // namespace

TraceLine ParseTraceLine(std::string_view line) {
    // A Source line must end in a quote, and the file name is whatever lies between the quotes.
    // All returned views point into `line`.
    if (line.starts_with(kSourcePrefix)) {
        if (line.size() <= kSourcePrefix.size() || line.back() != '\'') {
            return Unrecognised();
        }
        std::string_view file = line.substr(kSourcePrefix.size());
        file.remove_suffix(1);
        return TraceLine{TraceLineKind::SourceFile, {}, file, 0};
    }
    if (line.starts_with(kProgramPrefix)) {
        return ParseProgramLine(line.substr(kProgramPrefix.size()));
    }
    // Function-Id lines use the same layout as Program-Id lines, and their prefixes have the same
    // length.
    if (line.starts_with(kFunctionPrefix)) {
        return ParseProgramLine(line.substr(kFunctionPrefix.size()));
    }
    return Unrecognised();
}

}  // namespace qvrnx::cobtrace
