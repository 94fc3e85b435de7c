// LineMerge.cpp - the line-level merge rules: strict addition (NONUMBER) and the merge by line
// number (NUMBER), written once as templates over the record flavour.
//
// The two flavours differ only in how lines are compared and copied: normal lines by their
// line number, COPY-phrase lines by their key "n-m".
#include "core/merge/LineMerge.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

// --- Lines of the normal flavour: identified by their line number.

bool SameLine(const CQVRNXLineInf& existing, const CQVRNXLineInf& added) {
    return existing.GetLineNumber() == added.GetLineNumber();
}

// Below zero when the existing line comes first, zero for the same line, above zero when the
// added line comes first.
int CompareLineOrder(const CQVRNXLineInf& existing, const CQVRNXLineInf& added) {
    const int32_t a = existing.GetLineNumber();
    const int32_t b = added.GetLineNumber();
    return a < b ? -1 : (a > b ? 1 : 0);
}

// --- Lines of the COPY-phrase flavour: identified by a key "n-m".

// Decimal value of the leading digits of `text` (after blanks and an optional sign); 0 when
// there are none. Values beyond 18 digits stop growing.
int64_t DecimalValue(std::u16string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    constexpr int64_t kLimit = 100000000000000000;
    int64_t value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        if (value < kLimit) {
            value = value * 10 + (text[at] - u'0');
        }
    }
    return negative ? -value : value;
}

// The key's first number (before the hyphen) and second number (after it; 0 without one).
std::pair<int64_t, int64_t> KeyNumbers(std::u16string_view key) {
    const size_t hyphen = key.find(u'-');
    if (hyphen == std::u16string_view::npos) {
        return {DecimalValue(key), 0};
    }
    return {DecimalValue(key.substr(0, hyphen)), DecimalValue(key.substr(hyphen + 1))};
}

// Keys match when they are the same text or the same pair of numbers ("01-5" and "1-5").
int CompareKeys(std::u16string_view existing, std::u16string_view added) {
    if (existing == added) {
        return 0;
    }
    const auto a = KeyNumbers(existing);
    const auto b = KeyNumbers(added);
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool SameLine(const CQVRNXLineInfCopyWord& existing, const CQVRNXLineInfCopyWord& added) {
    return CompareKeys(existing.GetLineKey(), added.GetLineKey()) == 0 &&
           existing.GetStatementText() == added.GetStatementText();
}

int CompareLineOrder(const CQVRNXLineInfCopyWord& existing, const CQVRNXLineInfCopyWord& added) {
    return CompareKeys(existing.GetLineKey(), added.GetLineKey());
}

// --- The rules.

template <class Unit>
int AddCountsStrictOf(Unit& existing, const Unit& newUnit, bool checkOnly) {
    if (existing.GetLineCount() != newUnit.GetLineCount()) {
        return msg::kLineInfoMismatch;
    }
    const auto& newLines = newUnit.GetLines();
    auto kept = existing.GetHeadPosition();
    auto added = newLines.begin();
    for (; !existing.IsEnd(kept) && added != newLines.end(); ++kept, ++added) {
        if (!SameLine(*kept, *added)) {
            return msg::kLineInfoMismatch;
        }
        if (!checkOnly) {
            kept->SetRunCount(SumRunCounts(kept->GetRunCount(), added->GetRunCount()));
        }
    }
    return 0;
}

template <class Unit>
void MergeLinesByNumberOf(const Unit& newUnit, Unit& existing, int32_t& inserted,
                          int32_t& deleted) {
    inserted = 0;
    deleted = 0;
    const auto& newLines = newUnit.GetLines();
    auto added = newLines.begin();
    auto kept = existing.GetHeadPosition();
    while (true) {
        if (existing.IsEnd(kept)) {
            for (; added != newLines.end(); ++added) {
                existing.AddLine(*added);
                ++inserted;
            }
            return;
        }
        if (added == newLines.end()) {
            while (!existing.IsEnd(kept)) {
                kept = existing.RemoveLineAt(kept);
                ++deleted;
            }
            return;
        }
        const int order = CompareLineOrder(*kept, *added);
        if (order == 0) {
            kept->SetRunCount(SumRunCounts(kept->GetRunCount(), added->GetRunCount()));
            ++kept;
            ++added;
        } else if (order < 0) {
            // The existing line is no longer in the source.
            kept = existing.RemoveLineAt(kept);
            ++deleted;
        } else {
            existing.InsertLineBefore(kept, *added);
            ++inserted;
            ++added;
        }
    }
}

}  // namespace

int32_t SumRunCounts(int32_t existing, int32_t added) {
    const int64_t sum = static_cast<int64_t>(existing) + added;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int AddCountsStrict(CQVRNXInSideProgramInf& existing, const CQVRNXInSideProgramInf& newUnit,
                    bool checkOnly) {
    return AddCountsStrictOf(existing, newUnit, checkOnly);
}

int AddCountsStrict(CQVRNXInSideProgramInfCopyWord& existing,
                    const CQVRNXInSideProgramInfCopyWord& newUnit, bool checkOnly) {
    return AddCountsStrictOf(existing, newUnit, checkOnly);
}

void MergeLinesByNumber(const CQVRNXInSideProgramInf& newUnit, CQVRNXInSideProgramInf& existing,
                        int32_t& inserted, int32_t& deleted) {
    MergeLinesByNumberOf(newUnit, existing, inserted, deleted);
}

void MergeLinesByNumber(const CQVRNXInSideProgramInfCopyWord& newUnit,
                        CQVRNXInSideProgramInfCopyWord& existing, int32_t& inserted,
                        int32_t& deleted) {
    MergeLinesByNumberOf(newUnit, existing, inserted, deleted);
}

}  // namespace qvrnx
