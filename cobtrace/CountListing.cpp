// CountListing.cpp - rows of a program section: numbering, statement texts cut to their column
// and made safe for the COUNT reader, counts and totals.
#include "cobtrace/CountListing.h"

#include <cstdio>

#include "cobtrace/CobtraceError.h"
#include "cobtrace/Messages.h"
#include "core/base/Unicode.h"

namespace qvrnx::cobtrace {
namespace {

// Columns 19 to 47 hold the statement text.
constexpr size_t kStatementTextUnits = 29;

// Texts that the COUNT reader takes as a unit start or a table separator wherever they stand.
constexpr std::u16string_view kUnitStartWords = u"PROCEDURE DIVISION";
// The reader takes this run of dashes between spaces as a table separator, so ListedStatementText
// breaks it up inside statement texts.
constexpr std::u16string_view kSeparator = u" ------------ ";

// The 32-character buffer holds any 64-bit value in the decimal formats used here, with or without
// zero padding to six digits.
std::u16string Number(uint64_t value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<unsigned long long>(value));
    return Utf8ToUtf16(text);
}

}  // namespace

std::u16string ListedStatementText(std::u16string_view text, TextEncoding encoding) {
    // The text is fitted to the output encoding and then cut to the 29 code units of its column
    // before the replacements, so only what is printed is searched.
    std::u16string fitted = FitForEncoding(text, encoding);
    fitted.resize(std::min(fitted.size(), kStatementTextUnits));
    // Index 9 is the space between the two words, so "PROCEDURE DIVISION" becomes
    // "PROCEDURE-DIVISION"; each replacement removes one match, so the loop ends.
    for (size_t at; (at = fitted.find(kUnitStartWords)) != std::u16string::npos;) {
        fitted[at + 9] = u'-';
    }
    for (size_t at; (at = fitted.find(kSeparator)) != std::u16string::npos;) {
        // The first dash becomes "=", so " ------------ " turns into " =----------- " and no
        // longer matches.
        fitted[at + 1] = u'=';
    }
    // Trailing spaces are dropped last, and removing them cannot form either text again.
    while (!fitted.empty() && fitted.back() == u' ') {
        fitted.pop_back();
    }
    return fitted;
}

namespace {

// Numbers the rows of the source itself; in NUMBER mode checks that each source line has a
// sequence number above that of the line before it.
class LineNumbering {
  public:
    // Holds references to the path and the file, which must outlive it; BuildListingSection keeps
    // it local to one call.
    LineNumbering(const std::string& path, const SourceFile& file, bool numberMode)
        : path_(path), file_(file), numberMode_(numberMode) {}

    // Called at each program unit, so the ascending check starts afresh and a unit's first line is
    // never compared with anything.
    void StartUnit() {
        previousLine_ = 0;
        previousNumber_ = 0;
    }

    std::u16string FieldFor(int line) {
        if (!numberMode_) {
            return Number(static_cast<uint64_t>(line), "%llu");
        }
        // A result of zero means the line has no sequence number, which NUMBER mode rejects.
        int number = SequenceNumber(file_.Line(line));
        if (number == 0) {
            throw CobtraceError(messages::NoSequenceNumber(path_, line));
        }
        if (line != previousLine_ && previousLine_ != 0 && number <= previousNumber_) {
            throw CobtraceError(messages::SequenceNotAscending(path_, line, number, previousLine_,
                                                               previousNumber_));
        }
        previousLine_ = line;
        previousNumber_ = number;
        // Zero-padded to six digits, so 120 is written as "000120".
        return Number(static_cast<uint64_t>(number), "%06llu");
    }

  private:
    const std::string& path_;
    const SourceFile& file_;
    bool numberMode_;
    int previousLine_ = 0;
    int previousNumber_ = 0;
};

std::u16string DateText(const platform::LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    return Utf8ToUtf16(text);
}

std::u16string TimeText(const platform::LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return Utf8ToUtf16(text);
}

}  // namespace

ListingSection BuildListingSection(const CompiledSource& source,
                                   const std::vector<std::vector<uint64_t>>& counts,
                                   SourceFileCache& files, const ListingOptions& options,
                                   const platform::LocalTime& runTime) {
    ListingSection section;
    // The first unit is the outermost program, which names the whole section.
    section.programName = Utf8ToUtf16(source.units.front().name);
    section.date = DateText(runTime);
    section.time = TimeText(runTime);
    LineNumbering numbering(source.path, files.Get(source.files.front()), options.numberMode);
    for (size_t unitIndex = 0; unitIndex < source.units.size(); ++unitIndex) {
        const ProgramUnit& unit = source.units[unitIndex];
        numbering.StartUnit();
        // Each unit opens with a header row at its PROCEDURE DIVISION line, flagged true and with
        // a count of 0; this row's number also starts the ascending check.
        section.rows.push_back(
            ListingRow{numbering.FieldFor(unit.procedureLine), Utf8ToUtf16(unit.name), true, 0});
        for (const UnitItem& item : unit.items) {
            // Entries, sections and paragraphs have no statement number and get no row.
            if (item.statement < 0) {
                continue;
            }
            const std::string& fileName = source.files[static_cast<size_t>(item.file)];
            std::u16string field =
                item.expansion == 0 ? numbering.FieldFor(item.line)
                                    : Number(static_cast<uint64_t>(item.expansion), "%llu") + u'-' +
                                          Number(static_cast<uint64_t>(item.line), "%llu");
            std::u16string text = StatementText(files.Get(fileName).Line(item.line),
                                                options.fixedFormat, options.sourceEncoding);
            // counts must hold one vector per unit, each as long as that unit's statementCount.
            uint64_t count = counts[unitIndex][static_cast<size_t>(item.statement)];
            section.rows.push_back(ListingRow{
                std::move(field), ListedStatementText(text, options.outputEncoding), false, count});
            // Every listed statement counts towards the total, and also towards the executed total
            // when its count is above zero.
            ++section.statements;
            if (count > 0) {
                ++section.executed;
            }
        }
    }
    return section;
}

}  // namespace qvrnx::cobtrace
