// GeneratorOptions.cpp - parsing the command line of generate_count_data.
#include "bench/GeneratorOptions.h"

#include <charconv>
#include <string_view>

#include "core/base/Unicode.h"

namespace qvrnx::bench {
namespace {

// Parses the whole of `text` as a decimal number of type Number. The parse succeeds only when
// from_chars reports no error and has consumed every character. So "12x" fails because parsing
// stops at 'x', and "" fails with invalid_argument. For an unsigned type, "-1" fails because
// from_chars accepts a minus sign only for signed types.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    // The check on `rest` rejects trailing text that from_chars alone would accept. The check on
    // the error rejects values too large for Number.
    return error == std::errc() && rest == end;
}

// The match is exact and case-sensitive, so "SJIS" is rejected. `encoding` is left unchanged when
// the text matches neither name.
bool ParseEncoding(const std::string& text, TextEncoding& encoding) {
    if (text == "sjis") {
        encoding = TextEncoding::ShiftJis;
        return true;
    }
    if (text == "utf8") {
        encoding = TextEncoding::Utf8;
        return true;
    }
    return false;
}

// Applies one option with a value; false when the value is bad or the option unknown.
bool ApplyValueOption(std::string_view name, const std::string& value, GeneratorOptions& options) {
    // Each branch writes straight into `options`. The caller stops at the first false, so a
    // half-applied bad value is never used.
    if (name == "--programs")
        return ParseNumber(value, options.programs);
    if (name == "--lines")
        return ParseNumber(value, options.lines) && options.lines > 0;
    if (name == "--encoding")
        return ParseEncoding(value, options.encoding);
    if (name == "--seed")
        return ParseNumber(value, options.seed);
    if (name == "--count-mb")
        return ParseNumber(value, options.countMegabytes);
    if (name == "--countlogs")
        return ParseNumber(value, options.countLogs);
    if (name == "--testcases")
        return ParseNumber(value, options.testCases);
    if (name == "--page-rows")
        return ParseNumber(value, options.rowsPerPage);
    if (name == "--nested-percent")
        return ParseNumber(value, options.nestedPercent);
    if (name == "--out") {
        // The value is converted before the emptiness check. An empty --out or --count-name is
        // still refused.
        options.outFolder = Utf8ToUtf16(value);
        return !value.empty();
    }
    if (name == "--count-name") {
        options.countFileName = Utf8ToUtf16(value);
        return !value.empty();
    }
    return false;
}

}  // namespace

std::u16string ParseGeneratorOptions(const std::vector<std::string>& arguments,
                                     GeneratorOptions& options) {
    // Every option except --no-sources takes the next argument as its value, whatever it looks
    // like. For example, "--out --no-sources" sets the output folder to "--no-sources". When an
    // option is repeated, the later value wins.
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        if (name == "--no-sources") {
            options.writeSources = false;
            continue;
        }
        // This branch catches an option with no value after it, and also an unknown word in last
        // place. That is why the message names both cases.
        if (index + 1 == arguments.size()) {
            return u"missing value or unknown option: " + Utf8ToUtf16(name);
        }
        // The pre-increment skips the value, so the loop goes on at the next option name.
        const std::string& value = arguments[++index];
        if (!ApplyValueOption(name, value, options)) {
            return u"bad option or value: " + Utf8ToUtf16(name) + u" " + Utf8ToUtf16(value);
        }
    }
    // These checks run after all arguments have been read, so the order of the options does not
    // matter.
    if (options.outFolder.empty()) {
        return u"--out is required";
    }
    // Sequence numbers fill columns 1 to 6 of the source. This cap keeps a program's source lines
    // within them.
    if (options.lines > 900000) {
        return u"--lines is at most 900000 (the sequence numbers of one source)";
    }
    return {};
}

// main prints these lines to the error stream after any parse error.
std::vector<std::u16string> GeneratorUsage() {
    return {
        u"Usage: generate_count_data --out DIR [options]",
        u"  --programs N        programs to generate (default 10)",
        u"  --lines M           numbered statement lines per program (default 1000)",
        u"  --encoding sjis|utf8  encoding of the COUNT file and the sources (default sjis)",
        u"  --seed S            seed (default 1); the same seed gives the same files",
        u"  --count-mb X        add programs until the COUNT file holds X MB (ignores --programs)",
        u"  --count-name NAME   name of the COUNT file in DIR (default count.cnt)",
        u"  --no-sources        write no COBOL sources",
        u"  --countlogs K       write K COUNTLOG files to DIR/clg (and sources) instead",
        u"  --testcases T       test cases per COUNTLOG (default 3)",
        u"  --page-rows R       statement rows per page (default 50)",
        u"  --nested-percent P  percent of programs with a nested program (default 30)",
        u"Sources go to DIR/src/NAME.cob. A summary line is printed at the end.",
    };
}

}  // namespace qvrnx::bench
