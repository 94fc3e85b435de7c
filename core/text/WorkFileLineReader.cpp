// WorkFileLineReader.cpp - reads a UTF-16 little-endian working file line by line.
#include "core/text/WorkFileLineReader.h"

#include <cstring>

namespace qvrnx {
namespace {

constexpr size_t kBlockSize = 32768;
constexpr char16_t kLf = 0x000A;
constexpr char16_t kCr = 0x000D;

}  // namespace

// Resets all reading state, so Open must come before ReadLine. The one block is reused for the
// whole file.
int WorkFileLineReader::Open(std::u16string_view path) {
    block_.assign(kBlockSize, 0);
    position_ = 0;
    size_ = 0;
    atEnd_ = false;
    error_ = 0;
    return file_.OpenForReading(path);
}

// Returns true for each LF-ended line, and for a last line without an LF when no read failed.
// Returns false once nothing is left or a read failed. Only a CR directly before the LF is
// removed.
bool WorkFileLineReader::ReadLine(std::u16string& line) {
    line.clear();
    bool gotAny = false;
    char16_t unit = 0;
    while (TakeUnit(unit)) {
        gotAny = true;
        if (unit == kLf) {
            if (!line.empty() && line.back() == kCr) {
                line.pop_back();
            }
            return true;
        }
        line.push_back(unit);
    }
    return gotAny && error_ == 0;
}

int WorkFileLineReader::Close() {
    return file_.Close();
}

// Keeps an odd byte left at the end of a block and appends the next block behind it.
bool WorkFileLineReader::FillBlock() {
    const size_t left = size_ - position_;
    if (left > 0) {
        std::memmove(block_.data(), block_.data() + position_, left);
    }
    position_ = 0;
    size_ = left;
    size_t got = 0;
    error_ = file_.Read(block_.data() + size_, block_.size() - size_, got);
    if (error_ != 0 || got == 0) {
        atEnd_ = true;
        return false;
    }
    size_ += got;
    return true;
}

bool WorkFileLineReader::TakeUnit(char16_t& unit) {
    // This is a loop because a read can return a single byte, which still leaves less than one
    // unit.
    while (size_ - position_ < 2) {
        if (atEnd_ || !FillBlock()) {
            return false;
        }
    }
    // Units are little-endian: bytes 42 30 give 0x3042.
    unit = static_cast<char16_t>(block_[position_] | (block_[position_ + 1] << 8));
    position_ += 2;
    return true;
}

}  // namespace qvrnx
