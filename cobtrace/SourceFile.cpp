// SourceFile.cpp - line splitting, column 1-6 numbers and the program text area, with the
// columns counted in bytes as cobc counts them and cut only between whole characters.
#include "cobtrace/SourceFile.h"

#include "cobtrace/CobtraceError.h"
#include "cobtrace/Messages.h"
#include "core/base/Unicode.h"
#include "core/platform/File.h"

namespace qvrnx::cobtrace {
namespace {

// Zero-based byte offsets: the sequence area is bytes 0 to 5, the program text starts at offset 7
// (column 8, after the indicator column), and it ends before offset 72.
constexpr size_t kSequenceColumns = 6;
constexpr size_t kProgramTextStart = 7;  // column 8
constexpr size_t kProgramTextEnd = 72;   // after column 72

// In Shift-JIS, a byte in these ranges starts a two-byte character; any other byte is a character
// of its own.
bool IsShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The largest character boundary at or before `limit`.
size_t BoundaryAtOrBefore(std::string_view line, size_t limit, TextEncoding encoding) {
    if (limit >= line.size()) {
        return line.size();
    }
    // In UTF-8, continuation bytes (10xxxxxx) are stepped over backwards until `limit` sits on the
    // first byte of a character; a three-byte character at offsets 70 to 72 with limit 72 gives
    // 70.
    if (encoding == TextEncoding::Utf8) {
        while (limit > 0 && (static_cast<unsigned char>(line[limit]) & 0xC0) == 0x80) {
            --limit;
        }
        return limit;
    }
    // A Shift-JIS trail byte cannot be told from a lead byte when going backwards, so the line is
    // walked forwards by character widths, stopping before a character that would cross `limit`.
    size_t boundary = 0;
    while (boundary < limit) {
        size_t width = IsShiftJisLeadByte(static_cast<unsigned char>(line[boundary])) ? 2 : 1;
        if (boundary + width > limit) {
            break;
        }
        boundary += width;
    }
    return boundary;
}

// Trims blanks only; a text of all blanks gives an empty view.
std::u16string_view Trim(std::u16string_view text) {
    size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

// Reads in 64 KiB chunks until Read reports 0 bytes; a failed read throws with the path.
std::string ReadFileBytes(const std::string& path) {
    platform::File file;
    if (int error = file.OpenForReading(Utf8ToUtf16(path)); error != 0) {
        throw CobtraceError(messages::CannotOpen(path, error));
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        size_t got = 0;
        if (int error = file.Read(buffer, sizeof buffer, got); error != 0) {
            throw CobtraceError(messages::CannotRead(path, error));
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    return bytes;
}

SourceFile SourceFile::Load(const std::string& path) {
    return SourceFile(ReadFileBytes(path));
}

// Records where each line starts. A last line without a line end still counts, a final LF adds no
// empty line, and an empty file has no lines; "a\nb" gives starts 0 and 2, while "a\n" gives only
// 0.
SourceFile::SourceFile(std::string bytes) : bytes_(std::move(bytes)) {
    for (size_t start = 0; start < bytes_.size();) {
        starts_.push_back(start);
        size_t end = bytes_.find('\n', start);
        start = end == std::string::npos ? bytes_.size() : end + 1;
    }
}

std::string_view SourceFile::Line(int line) const {
    if (line < 1 || static_cast<size_t>(line) > starts_.size()) {
        return {};
    }
    size_t start = starts_[static_cast<size_t>(line - 1)];
    size_t end = bytes_.find('\n', start);
    if (end == std::string::npos) {
        end = bytes_.size();
    }
    std::string_view text(bytes_.data() + start, end - start);
    // Drops one CR before the LF, so CR LF sources give the same text as LF sources.
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    return text;
}

int SequenceNumber(std::string_view line) {
    std::string_view columns = line.substr(0, kSequenceColumns);
    // A field of all blanks makes find return npos, the loop does not run, and the result is 0. "
    // 0123X" gives 123. Six digits at most always fit an int.
    size_t index = columns.find_first_not_of(' ');
    int value = 0;
    for (; index < columns.size() && columns[index] >= '0' && columns[index] <= '9'; ++index) {
        value = value * 10 + (columns[index] - '0');
    }
    return value;
}

std::u16string StatementText(std::string_view line, bool fixedFormat, TextEncoding encoding) {
    if (fixedFormat) {
        // A fixed-format line of 7 bytes or fewer ends before column 8 and has no program text.
        if (line.size() <= kProgramTextStart) {
            return {};
        }
        // The end is moved back to a character boundary, so a double-byte character that crosses
        // column 72 is dropped whole rather than cut in half.
        size_t end = BoundaryAtOrBefore(line, kProgramTextEnd, encoding);
        line =
            line.substr(kProgramTextStart, end > kProgramTextStart ? end - kProgramTextStart : 0);
    }
    std::u16string text = DecodeText(line, encoding);
    for (char16_t& unit : text) {
        if (unit == u'\t') {
            unit = u' ';
        }
    }
    return std::u16string(Trim(text));
}

// Each file is loaded on its first request. std::map does not move its nodes on insertion, so
// references already handed out stay valid. When Load throws, nothing is stored.
const SourceFile& SourceFileCache::Get(const std::string& path) {
    auto found = files_.find(path);
    if (found == files_.end()) {
        found = files_.emplace(path, SourceFile::Load(path)).first;
    }
    return found->second;
}

}  // namespace qvrnx::cobtrace
