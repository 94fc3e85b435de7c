// ConversionFrame.cpp - the frame that every whole-file text converter runs in.
#include "core/text/ConversionFrame.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/SystemErrors.h"
#include "core/text/Utf16Bytes.h"

namespace qvrnx {
namespace {

// Bytes per read, and the step by which the line buffer grows.
constexpr size_t kReadBlock = 32768;
// Pending output is written once it holds at least this many bytes.
constexpr size_t kWriteChunk = 65536;
// A line of this many bytes or more fails on the input side with kConversionErrorCode.
constexpr size_t kLineLimit = 131072;
// How many leading bytes the converter is shown to recognise a signature.
constexpr size_t kSignatureProbe = 3;
constexpr char16_t kLf = 0x000A;
constexpr char16_t kCr = 0x000D;

// Cuts the input into lines. The bytes after a line stay in the buffer for the next one,
// so every byte of the file is read once.
class LineSource {
  public:
    // Line sets content, End means no bytes remain, and Failed sets the failure argument.
    enum class Outcome { Line, End, Failed };

    LineSource(platform::File& file, InputLayout layout) : file_(file), layout_(layout) {}

    // Allocation is kept out of the constructor so that bad_alloc becomes a result instead of an
    // exception.
    ConversionResult Allocate() {
        try {
            buffer_.resize(kReadBlock);
        } catch (const std::bad_alloc&) {
            return ConversionResult::Failure(kSideOutput, step::kMalloc,
                                             platform::OutOfMemoryError());
        }
        return {};
    }

    // The next line's content, valid until the next call.
    Outcome Next(std::string_view& content, ConversionResult& failure) {
        // Records how far earlier passes searched, so after each read only the new bytes are
        // examined.
        size_t scanned = 0;
        for (;;) {
            const size_t available = end_ - begin_;
            const size_t searchable = std::min(available, kLineLimit);
            size_t lineFeed = 0;
            if (FindLineFeed(scanned, searchable, lineFeed)) {
                content = ContentBefore(lineFeed);
                // Skips the line feed itself; ContentBefore has already excluded a carriage return
                // in front of it.
                begin_ += lineFeed + layout_.unitWidth;
                return Outcome::Line;
            }
            // Rounded down to a whole unit, so a two-byte unit split across reads is searched
            // again. With 7 bytes of UTF-16, the search resumes at offset 6.
            scanned = searchable - searchable % layout_.unitWidth;
            // This is tested after the search, so a line feed within the first kLineLimit bytes is
            // still found. Only when none is there and that many bytes wait does the line fail.
            if (available >= kLineLimit) {
                failure = ConversionResult::Failure(kSideInput, "", kConversionErrorCode);
                return Outcome::Failed;
            }
            if (atEnd_) {
                // At end of file, the bytes left over form the final line.
                return TakeRest(content);
            }
            // After reading, the loop searches again from scanned.
            failure = ReadMore();
            if (!failure.succeeded) {
                return Outcome::Failed;
            }
        }
    }

  private:
    char16_t UnitAt(size_t offset) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data() + begin_);
        if (layout_.unitWidth == 1) {
            return bytes[offset];
        }
        const unsigned first = bytes[offset];
        const unsigned second = bytes[offset + 1];
        // Two-byte units follow the layout's byte order. Bytes 0x0A 0x00 give a line feed in
        // little-endian, but 0x0A00 in big-endian.
        return static_cast<char16_t>(layout_.bigEndian ? (first << 8) | second
                                                       : (second << 8) | first);
    }

    bool FindLineFeed(size_t from, size_t to, size_t& lineFeed) const {
        const size_t width = layout_.unitWidth;
        // The test offset + width <= to keeps a trailing partial unit out of the search.
        for (size_t offset = from; offset + width <= to; offset += width) {
            if (UnitAt(offset) == kLf) {
                lineFeed = offset;
                return true;
            }
        }
        return false;
    }

    std::string_view ContentBefore(size_t lineFeed) const {
        size_t length = lineFeed;
        // A carriage return right before the line feed is dropped, so CRLF and LF lines give the
        // same content. A carriage return anywhere else stays.
        if (length >= layout_.unitWidth && UnitAt(length - layout_.unitWidth) == kCr) {
            length -= layout_.unitWidth;
        }
        return std::string_view(buffer_.data() + begin_, length);
    }

    // At end of file the rest is the last line; an odd byte that completes no unit is
    // dropped.
    Outcome TakeRest(std::string_view& content) {
        const size_t available = end_ - begin_;
        // With 5 bytes of UTF-16 left, rest is 4 and the odd byte is dropped. With 1 byte left,
        // rest is 0 and the result is End.
        const size_t rest = available - available % layout_.unitWidth;
        if (rest == 0) {
            return Outcome::End;
        }
        content = std::string_view(buffer_.data() + begin_, rest);
        begin_ = end_;
        return Outcome::Line;
    }

    // Moves the unfinished line to the front, grows the buffer when a block no longer fits
    // behind it and reads the next block.
    ConversionResult ReadMore() {
        const size_t available = end_ - begin_;
        if (begin_ > 0) {
            // memmove is used because the source and destination ranges can overlap.
            std::memmove(buffer_.data(), buffer_.data() + begin_, available);
            begin_ = 0;
            end_ = available;
        }
        // The buffer grows only when less than a full block fits behind the data. A long line
        // therefore grows it by kReadBlock per read until kLineLimit stops it.
        if (buffer_.size() - end_ < kReadBlock) {
            try {
                buffer_.resize(buffer_.size() + kReadBlock);
            } catch (const std::bad_alloc&) {
                return ConversionResult::Failure(kSideOutput, step::kRealloc,
                                                 platform::OutOfMemoryError());
            }
        }
        size_t got = 0;
        const int error = file_.Read(buffer_.data() + end_, kReadBlock, got);
        if (error != 0) {
            return ConversionResult::Failure(kSideInput, step::kReadFile, error);
        }
        // A zero-byte read marks end of file; the next pass of Next then takes the rest.
        atEnd_ = got == 0;
        end_ += got;
        return {};
    }

    platform::File& file_;
    InputLayout layout_;
    std::vector<char> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
};

class Frame {
  public:
    Frame(std::u16string_view inputPath, std::u16string_view outputPath, const OutputForm& output,
          LineConversion& conversion)
        : inputPath_(inputPath), outputPath_(outputPath), form_(output), conversion_(conversion) {}

    ConversionResult Run() {
        ConversionResult result = OpenFiles();
        if (!result.succeeded) {
            return result;
        }
        result = Convert();
        // Both files are closed even after a failed conversion. A close error is reported only if
        // the conversion itself succeeded, so the first failure wins.
        const ConversionResult closing = CloseFiles();
        if (result.succeeded) {
            result = closing;
        }
        if (!result.succeeded) {
            // A failed run removes the partial output; the removal's own result is ignored.
            platform::RemoveFile(outputPath_);
        }
        return result;
    }

  private:
    ConversionResult OpenFiles() {
        int error = input_.OpenForReading(inputPath_);
        if (error != 0) {
            return ConversionResult::Failure(kSideInput, step::kCreateFile, error);
        }
        error = outputFile_.CreateForWriting(outputPath_);
        if (error != 0) {
            // The input opened above is closed here, because Run returns without calling
            // CloseFiles.
            input_.Close();
            return ConversionResult::Failure(kSideOutput, step::kCreateFile, error);
        }
        return {};
    }

    ConversionResult CloseFiles() {
        // Both files are closed before either error is reported, and an input error is reported
        // before an output one.
        const int inputError = input_.Close();
        const int outputError = outputFile_.Close();
        if (inputError != 0) {
            return ConversionResult::Failure(kSideInput, step::kCloseHandle, inputError);
        }
        if (outputError != 0) {
            return ConversionResult::Failure(kSideOutput, step::kCloseHandle, outputError);
        }
        return {};
    }

    ConversionResult Convert() {
        InputLayout layout;
        ConversionResult result = ReadLayout(layout);
        if (!result.succeeded) {
            return result;
        }
        LineSource lines(input_, layout);
        result = lines.Allocate();
        if (!result.succeeded) {
            return result;
        }
        // The output signature goes through the same pending buffer, ahead of the first line.
        if (!form_.signature.empty()) {
            result = Write(form_.signature);
            if (!result.succeeded) {
                return result;
            }
        }
        return ConvertLines(lines);
    }

    // Reads the first bytes, lets the converter decide the layout and sets the position
    // behind the signature.
    ConversionResult ReadLayout(InputLayout& layout) {
        char head[kSignatureProbe];
        size_t length = 0;
        // A read may return fewer bytes than asked, so the loop repeats. A file shorter than the
        // probe stops at end of file with a shorter head.
        while (length < kSignatureProbe) {
            size_t got = 0;
            const int error = input_.Read(head + length, kSignatureProbe - length, got);
            if (error != 0) {
                return ConversionResult::Failure(kSideInput, step::kReadFile, error);
            }
            if (got == 0) {
                break;
            }
            length += got;
        }
        // The converter sees only these bytes and fills in the layout, including unitWidth,
        // bigEndian and signatureLength.
        ConversionResult result = conversion_.ReadSignature(std::string_view(head, length), layout);
        if (!result.succeeded) {
            return result;
        }
        // Seeks back to just after the signature, so probe bytes that are not part of a signature
        // are read again as text.
        const int error = input_.Seek(static_cast<int64_t>(layout.signatureLength));
        if (error != 0) {
            return ConversionResult::Failure(kSideInput, step::kSetFilePointer, error);
        }
        return {};
    }

    ConversionResult ConvertLines(LineSource& lines) {
        std::string converted;
        // maxLines 0 means no limit. Otherwise the loop stops after that many lines and the rest
        // of the input is never read.
        for (size_t count = 0; form_.maxLines == 0 || count < form_.maxLines; ++count) {
            std::string_view content;
            ConversionResult failure;
            const LineSource::Outcome outcome = lines.Next(content, failure);
            if (outcome == LineSource::Outcome::End) {
                return Flush();
            }
            if (outcome == LineSource::Outcome::Failed) {
                return failure;
            }
            // The buffer is reused across lines to avoid a new allocation per line.
            converted.clear();
            ConversionResult result = conversion_.ConvertLine(content, converted);
            if (!result.succeeded) {
                return result;
            }
            // The output line end follows every converted line, including a last input line that
            // had no line feed.
            converted += form_.lineEnd;
            result = Write(converted);
            if (!result.succeeded) {
                return result;
            }
        }
        return Flush();
    }

    // Output is collected and written in large pieces: one write per line would cost a system
    // call per line.
    ConversionResult Write(std::string_view bytes) {
        pending_.append(bytes);
        return pending_.size() >= kWriteChunk ? Flush() : ConversionResult{};
    }

    ConversionResult Flush() {
        // Flush is called even when pending_ is empty, for instance after an empty input; it then
        // writes zero bytes.
        const int error = outputFile_.Write(pending_.data(), pending_.size());
        // pending_ is cleared even when the write fails.
        pending_.clear();
        if (error != 0) {
            return ConversionResult::Failure(kSideOutput, step::kWriteFile, error);
        }
        return {};
    }

    // The two paths, form_ and conversion_ are views and references, so the caller's objects must
    // outlive the Frame.
    std::u16string_view inputPath_;
    std::u16string_view outputPath_;
    const OutputForm& form_;
    LineConversion& conversion_;
    platform::File input_;
    platform::File outputFile_;
    std::string pending_;
};

}  // namespace

// Carriage return comes before line feed. Both flags with 2-byte big-endian units give 00 0D 00
// 0A, with 1-byte units 0D 0A, and no flags give an empty string.
std::string LineEndBytes(int lineEndFlags, size_t unitWidth, bool bigEndian) {
    std::u16string units;
    if ((lineEndFlags & kLineEndCr) != 0) {
        units.push_back(kCr);
    }
    if ((lineEndFlags & kLineEndLf) != 0) {
        units.push_back(kLf);
    }
    if (unitWidth == 1) {
        // With one-byte units each UTF-16 unit is narrowed to a char, which keeps CR and LF
        // unchanged.
        return std::string(units.begin(), units.end());
    }
    std::string bytes;
    AppendUnitBytes(units, bigEndian, bytes);
    return bytes;
}

ConversionResult RunConversion(std::u16string_view inputPath, std::u16string_view outputPath,
                               const OutputForm& output, LineConversion& conversion) {
    // The Frame exists only for this call, so the references it holds stay valid while it runs.
    return Frame(inputPath, outputPath, output, conversion).Run();
}

}  // namespace qvrnx
