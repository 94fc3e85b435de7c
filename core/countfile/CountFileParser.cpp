// CountFileParser.cpp - turns the lines of a COUNT information file into program records.
#include "core/countfile/CountFileParser.h"

#include <optional>

#include "core/countfile/CountFileLine.h"
#include "core/countfile/CountFileLines.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

constexpr std::u16string_view kDateKeyword = u"DATE";
constexpr std::u16string_view kTimeKeyword = u"TIME";

bool Contains(std::u16string_view text, char16_t unit) {
    return text.find(unit) != std::u16string_view::npos;
}

}  // namespace

CountFileParser::CountFileParser(Programs& programs, CopyWordPrograms& copyWordPrograms,
                                 bool copyWordMode, Reporter& reporter)
    : programs_(programs),
      copyWordMode_(copyWordMode),
      reporter_(reporter),
      copyWordTree_(copyWordPrograms) {}

int CountFileParser::Parse(CountFileLines& reader) {
    std::u16string line;
    while (reader.ReadLine(line)) {
        if (!HandleLine(reader, line)) {
            return FormatError();
        }
    }
    return Finish();
}

// False on a format error.
bool CountFileParser::HandleLine(CountFileLines& reader, const std::u16string& line) {
    if (IsPageHeaderLine(line)) {
        StartProgram(line);
        return true;
    }
    if (IsSectionLine(line)) {
        return HandleSectionLine(line);
    }
    if (!inSection_ || !IsSeparatorLine(line)) {
        return true;
    }
    return ReadStatementTable(reader);
}

// The new program is current but not listed until a section line names it.
void CountFileParser::StartProgram(std::u16string_view pageHeaderLine) {
    DiscardUnlistedProgram();
    auto program = CQVRNXProgramInf::Create();
    CQVRNXTestCaseInf* testCase = program->AddTestCase(CQVRNXTestCaseInf::Create());
    TakeDateAndTime(pageHeaderLine, *program);
    unlisted_ = std::move(program);
    program_ = unlisted_.get();
    testCase_ = testCase;
    copyWordTree_.SourceProgramChanged();
}

void CountFileParser::TakeDateAndTime(std::u16string_view pageHeaderLine,
                                      CQVRNXProgramInf& program) {
    const std::u16string_view buffer = pageHeaderLine.substr(0, kPageHeaderUnits);
    if (const std::optional<std::u16string_view> date = TokenAfterKeyword(buffer, kDateKeyword)) {
        if (Contains(*date, u'-')) {
            program.SetFirstDate(*date);
            program.SetLastDate(*date);
        } else {
            reporter_.Report(msg::kCountFileBadDate, std::u16string(*date));
        }
    }
    if (const std::optional<std::u16string_view> time = TokenAfterKeyword(buffer, kTimeKeyword)) {
        if (Contains(*time, u':')) {
            program.SetFirstTime(*time);
            program.SetLastTime(*time);
        } else {
            reporter_.Report(msg::kCountFileBadTime, std::u16string(*time));
        }
    }
}

// A named section line lists the current program (once); a section line without a name ends
// the section and leaves no current program. A named section line without any current
// program is a format error.
bool CountFileParser::HandleSectionLine(std::u16string_view line) {
    const std::optional<std::u16string> name = ProgramNameOf(line);
    if (!name) {
        inSection_ = false;
        DropCurrentProgram();
        return true;
    }
    if (program_ == nullptr) {
        return false;
    }
    if (!name->empty()) {
        program_->SetProgramName(*name);
    }
    if (unlisted_) {
        programs_.push_back(std::move(unlisted_));
    }
    inSection_ = true;
    sectionFound_ = true;
    return true;
}

// A listed program stays in the list; only a program that was never listed is freed.
void CountFileParser::DropCurrentProgram() {
    DiscardUnlistedProgram();
    program_ = nullptr;
    testCase_ = nullptr;
    copyWordTree_.SourceProgramChanged();
}

void CountFileParser::DiscardUnlistedProgram() {
    if (!unlisted_) {
        return;
    }
    if (unitOwner_ == unlisted_.get()) {
        unit_ = nullptr;
        unitOwner_ = nullptr;
        copyWordTree_.SourceUnitChanged();
    }
    if (program_ == unlisted_.get()) {
        program_ = nullptr;
        testCase_ = nullptr;
    }
    unlisted_.reset();
}

// Reads the rows after an opening separator; false on a format error.
bool CountFileParser::ReadStatementTable(CountFileLines& reader) {
    int32_t previousLineNumber = 0;
    std::u16string row;
    while (true) {
        if (!reader.ReadLine(row)) {
            return false;
        }
        if (IsSeparatorLine(row)) {
            CloseStatementTable(reader);
            return true;
        }
        const std::u16string_view lineNumberField = LineNumberField(row);
        if (IsAllBlank(lineNumberField)) {
            // Page footer, next page header and column headings up to the next separator. A
            // file that ends there was cut off inside the table.
            if (!reader.SkipToSeparator()) {
                return false;
            }
            continue;
        }
        if (IsCopyRow(lineNumberField)) {
            if (copyWordMode_ && !HandleCopyRow(row, lineNumberField)) {
                return false;
            }
            continue;
        }
        if (!HandleNumberedRow(row, lineNumberField, previousLineNumber)) {
            return false;
        }
    }
}

// The line after a closing separator is passed over; when it is blank, so is everything up to
// and including the next separator.
void CountFileParser::CloseStatementTable(CountFileLines& reader) {
    std::u16string next;
    if (reader.ReadLine(next) && TrimLeadingWhiteSpace(next).empty()) {
        reader.SkipToSeparator();
    }
}

bool CountFileParser::HandleNumberedRow(std::u16string_view row,
                                        std::u16string_view lineNumberField,
                                        int32_t& previousLineNumber) {
    const int32_t lineNumber = ParseLineNumber(lineNumberField);
    if (lineNumber == 0) {
        return false;
    }
    const bool unitStart = IsUnitStart(row);
    if (unitStart) {
        if (program_ == nullptr || testCase_ == nullptr) {
            return false;
        }
        StartUnit(row, lineNumber);
    }
    const int32_t runCount = RunCountOf(row, unitStart);
    // Further statements of the same source line add nothing: a line keeps the count of its
    // first statement.
    if (lineNumber != previousLineNumber) {
        if (unit_ == nullptr) {
            return false;
        }
        unit_->AddLine(CQVRNXLineInf(lineNumber, runCount, 0));
        lineFound_ = true;
    }
    previousLineNumber = lineNumber;
    return true;
}

void CountFileParser::StartUnit(std::u16string_view row, int32_t lineNumber) {
    unit_ = testCase_->AddProgramUnit(
        std::make_unique<CQVRNXInSideProgramInf>(UnitNameOf(row), lineNumber));
    unitOwner_ = program_;
    copyWordTree_.SourceUnitChanged();
}

// A COPY row needs a program and a unit whose CopyWord counterparts take it.
bool CountFileParser::HandleCopyRow(std::u16string_view row, std::u16string_view lineNumberField) {
    if (program_ == nullptr || unit_ == nullptr) {
        return false;
    }
    copyWordTree_.AddRow(row, lineNumberField, *program_, *unit_);
    return true;
}

int CountFileParser::Finish() {
    if (!sectionFound_) {
        reporter_.Report(msg::kCountFileNoProgramInfo);
        return kFailed;
    }
    if (!lineFound_) {
        reporter_.Report(msg::kCountFileNoLineInfo);
        return kFailed;
    }
    return kOk;
}

int CountFileParser::FormatError() {
    reporter_.Report(msg::kCountFileError);
    return kFormatError;
}

}  // namespace qvrnx
