// CountFileReader.cpp - reads the UTF-16 working copy of a COUNT information file line by line.
#include "core/countfile/CountFileReader.h"

#include <algorithm>
#include <cstring>

#include "core/countfile/CountFileLine.h"
#include "core/countfile/ProgressSink.h"
#include "core/errors/CoreErrors.h"

namespace qvrnx::countfile {
namespace {

// The file is read in blocks of 32768 bytes, which is 16384 UTF-16 units.
constexpr size_t kBlockSize = 32768;
constexpr char16_t kLf = 0x000A;
constexpr char16_t kCr = 0x000D;
constexpr int64_t kWhole = 1000;

}  // namespace

int CountFileReader::Open(std::u16string_view path) {
    // The block, its counters and the end flag are reset, so a second Open starts from an empty
    // block at position 0.
    block_.assign(kBlockSize, 0);
    blockPosition_ = 0;
    blockSize_ = 0;
    atEnd_ = false;
    position_ = 0;
    const int error = file_.OpenForReading(path);
    if (error == 0) {
        // A negative size is taken as 0, which turns the progress report off.
        length_ = std::max<int64_t>(file_.Size(), 0);
    }
    return error;
}

bool CountFileReader::ReadLine(std::u16string& line) {
    line.clear();
    // gotAny keeps a line that is only an LF (an empty line) apart from the end of the file.
    // Example: the units "AB\r\n" give "AB" and true, and no units left gives false.
    bool gotAny = false;
    char16_t unit = 0;
    while (TakeUnit(unit)) {
        gotAny = true;
        if (unit == kLf) {
            // Only a CR directly before the LF is dropped; a CR before the end of the file with no
            // LF stays in the last line.
            if (!line.empty() && line.back() == kCr) {
                line.pop_back();
            }
            break;
        }
        line.push_back(unit);
    }
    if (gotAny) {
        ReportProgress();
    }
    return gotAny;
}

bool CountFileReader::SkipToSeparator() {
    std::u16string line;
    while (ReadLine(line)) {
        if (HasSeparatorInRawPieces(line)) {
            return true;
        }
    }
    return false;
}

// Keeps an odd byte left at the end of a block and appends the next block behind it.
bool CountFileReader::FillBlock() {
    // TakeUnit calls this only when fewer than 2 bytes are left, so left is 0 or 1. An odd byte is
    // moved to the front so it pairs with the first byte read next.
    const size_t left = blockSize_ - blockPosition_;
    if (left > 0) {
        std::memmove(block_.data(), block_.data() + blockPosition_, left);
    }
    blockPosition_ = 0;
    blockSize_ = left;
    size_t got = 0;
    const int error = file_.Read(block_.data() + blockSize_, block_.size() - blockSize_, got);
    if (error != 0) {
        atEnd_ = true;
        throw FileError(FileCauseFromErrno(error), error);
    }
    // No bytes means the end. atEnd_ stops further reads, and a lone odd byte left over is never
    // returned as a unit.
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    blockSize_ += got;
    return true;
}

bool CountFileReader::TakeUnit(char16_t& unit) {
    // This is a loop because one fill may bring only one more byte.
    while (blockSize_ - blockPosition_ < 2) {
        if (atEnd_ || !FillBlock()) {
            return false;
        }
    }
    // The low byte comes first. Example: bytes 0x41 0x00 give u'A'.
    unit = static_cast<char16_t>(block_[blockPosition_] | (block_[blockPosition_ + 1] << 8));
    blockPosition_ += 2;
    // position_ counts bytes, like length_, so the two can be compared for progress.
    position_ += 2;
    return true;
}

void CountFileReader::ReportProgress() const {
    if (sink_ == nullptr || length_ <= 0) {
        return;
    }
    // Example: 16384 of 65536 bytes gives 250 thousandths.
    const int64_t perMille = std::min(position_ * kWhole / length_, kWhole);
    if (perMille > 0) {
        sink_->SetProgress(static_cast<int>(perMille));
    }
}

}  // namespace qvrnx::countfile
