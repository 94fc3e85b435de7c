// GeneratedCode.cpp - reads the location comments and trace calls of cobc's generated C.
//
// cobc 3.x writes, for every traced item,
//   /* Line: 16        : ADD                : MAINP.cob */
//   cob_trace_stmt (st_5);
// with the verb text itself in the header as  static const char st_5[] = "ADD";
// and brackets the code of each program with  /* PROGRAM-ID 'NAME' */.
#include "cobtrace/GeneratedCode.h"

#include <charconv>
#include <map>
#include <optional>

namespace qvrnx::cobtrace {
namespace {

constexpr std::string_view kProgramStart = "/* PROGRAM-ID '";
constexpr std::string_view kLocationStart = "/* Line: ";
constexpr std::string_view kCommentEnd = " */";
constexpr std::string_view kStringConstant = "static const char st_";

struct TraceCall {
    std::string_view function;
    CodeItemKind kind;
};

// Each prefix ends at "st_", so the number right after it names the string constant that holds the
// item's text.
constexpr TraceCall kTraceCalls[] = {
    {"cob_trace_stmt (st_", CodeItemKind::Statement},
    {"cob_trace_entry (st_", CodeItemKind::Entry},
    {"cob_trace_sect (st_", CodeItemKind::Section},
    {"cob_trace_para (st_", CodeItemKind::Paragraph},
};

std::string_view TrimLeft(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Also drops '\r', so lines of CRLF text compare like lines of LF text.
std::string_view TrimRight(std::string_view text) {
    size_t last = text.find_last_not_of(" \t\r");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) {
    return TrimRight(TrimLeft(text));
}

// Reads only the digits at the start and ignores the rest: "5);" gives 5. Leading blanks are not
// skipped, so " 5" gives nothing.
std::optional<int> LeadingNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

// Calls `handle` with every line of `text`, without its line end.
template <class Handler>
void ForEachLine(std::string_view text, Handler handle) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        handle(TrimRight(text.substr(start, end - start)));
        start = end + 1;
    }
}

// The contents of a C string literal, escapes resolved; `literal` starts after the opening
// quote.
std::string UnescapeLiteral(std::string_view literal) {
    std::string value;
    // Stops at the first unescaped quote. \n and \t are mapped, any other escaped character stands
    // for itself (\" gives a quote), and a lone trailing backslash is kept.
    for (size_t index = 0; index < literal.size() && literal[index] != '"'; ++index) {
        char unit = literal[index];
        if (unit != '\\' || index + 1 == literal.size()) {
            value += unit;
            continue;
        }
        char escaped = literal[++index];
        // Up to three octal digits are read: \101 gives code 65.
        if (escaped >= '0' && escaped <= '7') {
            int code = 0;
            for (int digits = 0; digits < 3 && index < literal.size() && literal[index] >= '0' &&
                                 literal[index] <= '7';
                 ++digits, ++index) {
                code = code * 8 + (literal[index] - '0');
            }
            // The digit loop stops one past the last digit; stepping back lets the outer ++index
            // land there.
            --index;
            value += static_cast<char>(code);
        } else {
            value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        }
    }
    return value;
}

// st_N -> its text, from lines like: static const char st_5[]	= "ADD";
std::map<int, std::string> StringConstants(std::string_view header) {
    std::map<int, std::string> constants;
    ForEachLine(header, [&](std::string_view line) {
        line = TrimLeft(line);
        if (!line.starts_with(kStringConstant)) {
            return;
        }
        std::string_view rest = line.substr(kStringConstant.size());
        std::optional<int> number = LeadingNumber(rest);
        size_t quote = rest.find('"');
        if (number && quote != std::string_view::npos) {
            // For st_5[] = "ADD"; the rest is 5[] = "ADD"; giving entry 5 -> ADD. A later line
            // with the same number replaces it.
            constants[*number] = UnescapeLiteral(rest.substr(quote + 1));
        }
    });
    return constants;
}

// The location comment of the next trace call:  Line: 16        : ADD                : F */
struct Location {
    std::string file;
    int line = 0;
};

std::optional<Location> ParseLocation(std::string_view comment) {
    if (!comment.starts_with(kLocationStart) || !comment.ends_with(kCommentEnd)) {
        return std::nullopt;
    }
    std::string_view body = comment.substr(kLocationStart.size());
    body.remove_suffix(kCommentEnd.size());
    std::optional<int> line = LeadingNumber(body);
    size_t firstColon = body.find(':');
    if (!line || firstColon == std::string_view::npos) {
        return std::nullopt;
    }
    size_t secondColon = body.find(": ", firstColon + 1);
    if (secondColon == std::string_view::npos) {
        return std::nullopt;
    }
    return Location{std::string(Trim(body.substr(secondColon + 2))), *line};
}

std::optional<std::string_view> ProgramName(std::string_view line) {
    if (!line.starts_with(kProgramStart) || !line.ends_with("' */")) {
        return std::nullopt;
    }
    std::string_view name = line.substr(kProgramStart.size());
    name.remove_suffix(4);
    return name;
}

class CodeScanner {
  public:
    explicit CodeScanner(std::string_view header) : constants_(StringConstants(header)) {}

    void Take(std::string_view line) {
        line = TrimLeft(line);
        if (std::optional<std::string_view> name = ProgramName(line)) {
            programs_.push_back(GeneratedProgram{std::string(*name), {}});
            // Clearing the pending location keeps a comment from one program from being paired
            // with a call in the next.
            pending_.reset();
        } else if (line.starts_with(kLocationStart)) {
            // A later location comment replaces an earlier one not yet used; other lines in
            // between leave it in place.
            pending_ = ParseLocation(line);
        } else {
            TakeTraceCall(line);
        }
    }

    // Rvalue-qualified: the programs are moved out, so the scanner is used up after this call.
    std::vector<GeneratedProgram> Programs() && { return std::move(programs_); }

  private:
    // Only the first matching prefix counts. The item is kept only when a location with a positive
    // line is pending, a program has begun and the constant is known. The pending location is used
    // up either way, so one comment serves at most one call.
    void TakeTraceCall(std::string_view line) {
        for (const TraceCall& call : kTraceCalls) {
            if (!line.starts_with(call.function)) {
                continue;
            }
            std::optional<int> number = LeadingNumber(line.substr(call.function.size()));
            auto constant = number ? constants_.find(*number) : constants_.end();
            if (pending_ && pending_->line > 0 && !programs_.empty() &&
                constant != constants_.end()) {
                programs_.back().items.push_back(
                    CodeItem{call.kind, constant->second, pending_->file, pending_->line});
            }
            pending_.reset();
            return;
        }
    }

    std::map<int, std::string> constants_;
    std::vector<GeneratedProgram> programs_;
    std::optional<Location> pending_;
};

}  // namespace

std::vector<GeneratedProgram> ScanGeneratedCode(std::string_view code, std::string_view header) {
    // The header is read first because trace calls refer to its constants only by number.
    CodeScanner scanner(header);
    ForEachLine(code, [&](std::string_view line) { scanner.Take(line); });
    return std::move(scanner).Programs();
}

}  // namespace qvrnx::cobtrace
