// WorkFileLines.cpp - reads a UTF-16 little-endian working file line by line.
#include "core/text/WorkFileLines.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qvrnx {
namespace {

constexpr size_t kBlockSize = 32768;
constexpr unsigned char kLf = 0x0A;
constexpr char16_t kCr = 0x000D;

}  // namespace

// Also records the file size, with a negative size taken as 0, and zeroes bytesRead_. bytesRead_
// counts the bytes TakeUnitsUpToLf consumes, LF units included.
int WorkFileLines::Open(std::u16string_view path) {
    block_.assign(kBlockSize, 0);
    position_ = 0;
    size_ = 0;
    atEnd_ = false;
    error_ = 0;
    bytesRead_ = 0;
    length_ = 0;
    const int error = file_.OpenForReading(path);
    if (error == 0) {
        length_ = std::max<int64_t>(file_.Size(), 0);
    }
    return error;
}

// Same results as WorkFileLineReader::ReadLine, but it copies whole runs of units up to an LF
// instead of one unit at a time.
bool WorkFileLines::ReadLine(std::u16string& line) {
    line.clear();
    bool gotAny = false;
    for (;;) {
        // Fewer than two bytes left means no whole unit. The block is refilled, and reading stops
        // at the end of the file or on a read error.
        if (size_ - position_ < 2) {
            if (atEnd_ || !FillBlock()) {
                break;
            }
            continue;
        }
        gotAny = true;
        // False means the block ran out without an LF. The units taken so far stay in line and the
        // loop refills, so a line split across blocks, including a CR before its LF, is joined.
        if (TakeUnitsUpToLf(line)) {
            if (!line.empty() && line.back() == kCr) {
                line.pop_back();
            }
            return true;
        }
    }
    return gotAny && error_ == 0;
}

namespace {

// The offset of the unit LF (bytes 0A 00 at an even offset) in `units`, or `available`.
size_t FindLfUnit(const unsigned char* units, size_t available) {
    // memchr finds 0A bytes, but only one at an even offset followed by 00 is the unit LF.
    // Example: unit 0x0A30 is stored as 30 0A, with 0A at an odd offset, so the search moves on.
    size_t from = 0;
    while (from < available) {
        const void* hit = std::memchr(units + from, kLf, available - from);
        if (hit == nullptr) {
            break;
        }
        const size_t at = static_cast<size_t>(static_cast<const unsigned char*>(hit) - units);
        if (at % 2 == 0 && at + 1 < available && units[at + 1] == 0) {
            return at;
        }
        from = at + 1;
    }
    return available;
}

}  // namespace

bool WorkFileLines::TakeUnitsUpToLf(std::u16string& line) {
    const unsigned char* units = block_.data() + position_;
    // Rounded down to even so that an odd last byte stays in the block for FillBlock to carry
    // over.
    const size_t available = (size_ - position_) & ~static_cast<size_t>(1);
    const size_t end = FindLfUnit(units, available);
    const size_t first = line.size();
    line.resize(first + end / 2);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(line.data() + first, units, end);
    } else {
        for (size_t i = 0; i < end; i += 2) {
            line[first + i / 2] = static_cast<char16_t>(units[i] | (units[i + 1] << 8));
        }
    }
    const bool foundLf = end < available;
    // The LF's two bytes are consumed and counted but not copied into line.
    const size_t taken = foundLf ? end + 2 : end;
    position_ += taken;
    bytesRead_ += static_cast<int64_t>(taken);
    return foundLf;
}

int WorkFileLines::Close() {
    return file_.Close();
}

// Keeps an odd byte left at the end of a block and appends the next block behind it.
bool WorkFileLines::FillBlock() {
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

}  // namespace qvrnx
