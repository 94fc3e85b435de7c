// CountFileLines.cpp - reads the UTF-16 working copy of a COUNT information file line by line.
#include "core/countfile/CountFileLines.h"

#include <algorithm>

#include "core/base/CoreErrors.h"
#include "core/base/Progress.h"
#include "core/countfile/CountFileLine.h"

namespace qvrnx {
namespace {

// Progress is counted in thousandths, so 1000 is both the full scale and the cap on what is
// reported.
constexpr int64_t kWhole = 1000;

}  // namespace

int CountFileLines::Open(std::u16string_view path) {
    return lines_.Open(path);
}

bool CountFileLines::ReadLine(std::u16string& line) {
    // A false read has two causes: a non-zero Error() is a read fault and is thrown as FileError;
    // a zero Error() is the end of the file.
    if (!lines_.ReadLine(line)) {
        if (lines_.Error() != 0) {
            throw FileError(FileCauseFromErrno(lines_.Error()), lines_.Error());
        }
        return false;
    }
    // Progress is reported after every line, so the display advances as lines are taken.
    ReportProgress();
    return true;
}

bool CountFileLines::SkipToSeparator() {
    std::u16string line;
    while (ReadLine(line)) {
        if (HasSeparatorInRawPieces(line)) {
            return true;
        }
    }
    return false;
}

void CountFileLines::ReportProgress() const {
    if (progress_ == nullptr || Length() <= 0) {
        return;
    }
    // Example: Position 250 of Length 1000 gives 250. The min holds the result at 1000 if Position
    // ever runs past Length.
    const int64_t perMille = std::min(Position() * kWhole / Length(), kWhole);
    // A zero result, as before the first thousandth of the file is read, sends nothing.
    if (perMille > 0) {
        progress_->SetProgress(static_cast<int>(perMille));
    }
}

}  // namespace qvrnx
