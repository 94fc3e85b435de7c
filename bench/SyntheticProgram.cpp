// SyntheticProgram.cpp - building generated COBOL programs and their COUNT rows.
#include "bench/SyntheticProgram.h"

#include <array>
#include <string_view>

#include "bench/SplitMix64.h"

namespace qvrnx::bench {
namespace {

// Statements of at most 29 units, so that the blank of column 18 and the text end before the
// count field at column 50.
constexpr std::array<std::u16string_view, 16> kStatements = {
    u"MOVE WK-COUNT TO WK-TOTAL.",
    u"ADD 1 TO WK-COUNT.",
    u"DISPLAY '処理件数' WK-COUNT.",
    u"IF WK-COUNT > 100",
    u"PERFORM 集計処理",
    u"COMPUTE WK-SUM = WK-A + WK-B.",
    u"MOVE '顧客番号エラー' TO WK-MSG.",
    u"CALL 'SUBPGM' USING WK-AREA.",
    u"READ IN-FILE AT END",
    u"WRITE OUT-REC.",
    u"MOVE SPACE TO WK-NAME.",
    u"DISPLAY '合計金額：' WK-TOTAL.",
    u"ELSE",
    u"SUBTRACT 1 FROM WK-REST.",
    u"MOVE '売上データ' TO WK-TITLE.",
    u"INITIALIZE WK-RECORD.",
};

// AddComment writes these after a '*' indicator in column 7, so each comment starts with a blank
// in column 8.
constexpr std::array<std::u16string_view, 4> kComments = {
    u" 売上データを集計する処理",
    u" 顧客マスタの更新：エラー時は中断する",
    u" ベンチマーク用に生成されたプログラム",
    u" 月次締め処理（テスト用）",
};

// AddHeader writes all six lines, in this order, into WORKING-STORAGE of every unit.
constexpr std::array<std::u16string_view, 6> kDataLines = {
    u"01  WK-COUNT        PIC 9(9)   VALUE 0.",
    u"01  WK-TOTAL        PIC 9(9)   VALUE 0.",
    u"01  WK-SUM          PIC 9(9)   VALUE 0.",
    u"01  WK-NAME         PIC X(20)  VALUE SPACE.",
    u"01  WK-MSG          PIC X(40)  VALUE SPACE.",
    u"01  WK-TITLE        PIC X(40)  VALUE '月次集計'.",
};

// Highest sequence number that columns 1 to 6 can hold.
constexpr size_t kMaxSourceLines = 999999;

// Left-pads with zeros to at least `width` digits and never truncates. Digits(7, 6) gives
// "000007", and Digits(1234567, 6) gives "1234567". The do-while makes a value of 0 give "0".
std::u16string Digits(uint64_t value, size_t width) {
    std::u16string text;
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    if (text.size() < width) {
        text.insert(0, width - text.size(), u'0');
    }
    return text;
}

// Returns 0 with a 15 percent chance. Otherwise it picks k in 0..19 and draws a count in [1, 2^k].
// For example, k = 0 always gives 1, and k = 19 gives up to 524288.
int64_t RandomRunCount(SplitMix64& rng) {
    if (rng.Chance(15)) {
        return 0;
    }
    const uint64_t magnitude = uint64_t{1} << rng.Below(20);
    return static_cast<int64_t>(1 + rng.Below(magnitude));
}

// The seconds are counted from 09:00:00 and wrap at midnight. For example, 75 gives 32475 seconds,
// which is "09:01:15".
std::u16string TimeOfDay(uint64_t seconds) {
    seconds = (9 * 3600 + seconds) % (24 * 3600);
    return Digits(seconds / 3600, 2) + u":" + Digits(seconds / 60 % 60, 2) + u":" +
           Digits(seconds % 60, 2);
}

// Appends the lines of one program to its source and its rows.
class ProgramBuilder {
  public:
    // The builder keeps references, so it must not outlive `rng` or `program`.
    ProgramBuilder(SplitMix64& rng, SyntheticProgram& program) : rng_(rng), program_(program) {}

    // IDENTIFICATION DIVISION to PROCEDURE DIVISION, with the unit-start row.
    void AddHeader(std::u16string_view name) {
        AddAreaA(u"IDENTIFICATION DIVISION.");
        AddAreaA(std::u16string(u"PROGRAM-ID. ") + std::u16string(name) + u".");
        AddComment();
        AddAreaA(u"DATA DIVISION.");
        AddAreaA(u"WORKING-STORAGE SECTION.");
        for (std::u16string_view line : kDataLines) {
            AddAreaA(line);
        }
        // The number is taken before the PROCEDURE DIVISION line is added. That way the unit-start
        // row carries that line's own sequence number.
        const std::u16string number = Digits(NextLineNumber(), 6);
        AddAreaA(u"PROCEDURE DIVISION.");
        program_.rows.push_back(
            {number, std::u16string(u"PROCEDURE DIVISION ") + std::u16string(name), -1, true});
    }

    // `statementLines` numbered rows, with comments, labels and COPY members between them.
    void AddBody(int32_t statementLines) {
        // Only statement lines count toward `added`. Comments, labels and COPY lines come on top
        // of them. Each pass chooses a comment 3 percent of the time, a label 3 percent, a COPY 2
        // percent, and a statement 92 percent.
        int32_t added = 0;
        // The loop also stops once the next sequence number reaches 999991, however many
        // statements are still owed.
        while (added < statementLines && NextLineNumber() < kMaxSourceLines - 8) {
            const uint64_t kind = rng_.Below(100);
            if (kind < 3) {
                AddComment();
            } else if (kind < 6) {
                AddAreaA(std::u16string(u"P") + Digits(NextLineNumber(), 6) + u".");
            } else if (kind < 8) {
                AddCopyMember();
            } else {
                AddStatementLine();
                ++added;
            }
        }
    }

    void AddEndProgram(std::u16string_view name) {
        AddAreaA(std::u16string(u"END PROGRAM ") + std::u16string(name) + u".");
    }

  private:
    // Every line goes through AddSourceLine, so the sequence number always equals the physical
    // line number.
    size_t NextLineNumber() const { return program_.sourceLines.size() + 1; }

    // `rest` starts at column 7, the indicator area.
    void AddSourceLine(std::u16string_view rest) {
        program_.sourceLines.push_back(Digits(NextLineNumber(), 6) + std::u16string(rest));
    }

    void AddAreaA(std::u16string_view text) { AddSourceLine(std::u16string(u" ") += text); }

    void AddComment() {
        AddSourceLine(std::u16string(u"*") += kComments[rng_.Below(kComments.size())]);
    }

    std::u16string_view PickStatement() { return kStatements[rng_.Below(kStatements.size())]; }

    // The number is read before AddSourceLine appends the line, so the rows and the line agree.
    // The statement text starts at column 12, after six blanks from column 7.
    void AddStatementLine() {
        const std::u16string number = Digits(NextLineNumber(), 6);
        const std::u16string_view first = PickStatement();
        std::u16string line = std::u16string(u"     ") += first;
        // The row text starts with the blank of column 18.
        if (rng_.Chance(4)) {
            // A statement the runtime lists without a count.
            program_.rows.push_back({number, std::u16string(u" ") += first, -1, false});
        } else {
            program_.rows.push_back({number, std::u16string(u" ") += first, RandomRunCount(rng_)});
        }
        // A second row always has a count. Only the first statement of a line can be listed
        // without one.
        if (rng_.Chance(3)) {
            // A second statement on the same source line: a row with the same number.
            const std::u16string_view second = PickStatement();
            (line += u" ") += second;
            program_.rows.push_back({number, std::u16string(u" ") += second, RandomRunCount(rng_)});
        }
        // The line is added last, so NextLineNumber stays the same for all of this line's rows.
        AddSourceLine(line);
    }

    // The COPY statement is a source line of its own without a row; the member's lines are
    // listed as rows "member-line".
    void AddCopyMember() {
        // One builder serves both the outer and the nested unit, so member numbers run on across
        // both. The third COPY statement's second line is keyed "3-2".
        ++copyMembers_;
        AddSourceLine(u"     COPY BENCHCPY.");
        // Each member has 2 to 4 lines.
        const uint64_t memberLines = 2 + rng_.Below(3);
        for (uint64_t line = 1; line <= memberLines; ++line) {
            std::u16string key = Digits(copyMembers_, 1) + u"-" + Digits(line, 1);
            program_.rows.push_back(
                {std::move(key), std::u16string(u" ") += PickStatement(), RandomRunCount(rng_)});
        }
    }

    SplitMix64& rng_;
    SyntheticProgram& program_;
    uint64_t copyMembers_ = 0;
};

}  // namespace

// Six digits, padded: index 12 gives "BP000012". Indexes above 999999 get more digits.
std::u16string SyntheticProgramName(uint64_t index) {
    return u"BP" + Digits(index, 6);
}

SyntheticProgram BuildSyntheticProgram(uint64_t seed, uint64_t index, const ProgramShape& shape) {
    SyntheticProgram program;
    // The program's own seed depends only on the run seed and the index, so programs do not depend
    // on one another.
    program.seed = ItemSeed(seed, index);
    SplitMix64 rng(program.seed);
    program.name = SyntheticProgramName(index);
    program.date = u"2026-12-01";
    program.time = TimeOfDay(index);

    // The order of random draws fixes the output: the nesting chance first, then the header, then
    // the body choices. Reordering these calls changes every file made from a given seed.
    const bool nested = rng.Chance(static_cast<uint64_t>(shape.nestedPercent));
    // The nested unit takes a third of the statement lines. With 1000 lines, 333 go to the nested
    // unit and 667 to the outer one. The nested unit is written after the outer body and before
    // the outer END PROGRAM.
    const int32_t nestedLines = nested ? shape.statementLines / 3 : 0;
    const std::u16string nestedName = program.name + u"-SUB";

    ProgramBuilder builder(rng, program);
    builder.AddHeader(program.name);
    builder.AddBody(shape.statementLines - nestedLines);
    if (nested) {
        builder.AddHeader(nestedName);
        builder.AddBody(nestedLines);
        builder.AddEndProgram(nestedName);
    }
    builder.AddEndProgram(program.name);
    return program;
}

// Uses the same rule as BuildTestCase: COPY rows are skipped, and a record is counted each time
// the line field differs from the previous numbered row's field. The pointer stays valid because
// `rows` is not modified during the loop.
uint64_t LineRecordCount(const SyntheticProgram& program) {
    uint64_t records = 0;
    const std::u16string* previous = nullptr;
    for (const SyntheticRow& row : program.rows) {
        if (row.lineField.find(u'-') != std::u16string::npos) {
            continue;
        }
        if (previous == nullptr || *previous != row.lineField) {
            ++records;
        }
        previous = &row.lineField;
    }
    return records;
}

int64_t RunCountOfTestCase(uint64_t seed, int32_t testCase, size_t rowIndex, int64_t firstCount) {
    // Test case 0 and rows without a count keep the first count unchanged.
    if (testCase == 0 || firstCount < 0) {
        return firstCount;
    }
    // Later test cases draw from a seed built from the test case and the row index. So a row's
    // count in one test case does not depend on the other rows.
    SplitMix64 rng(ItemSeed(seed + static_cast<uint64_t>(testCase), rowIndex));
    return RandomRunCount(rng);
}

}  // namespace qvrnx::bench
