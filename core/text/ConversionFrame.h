// ConversionFrame.h - the frame that every whole-file text converter runs in.
//
// The frame opens the input and the output, reads the input in 32 KB blocks, cuts it into
// lines at LF (dropping a CR directly before the LF), hands each line's content to the
// converter's own line conversion, appends the line end and writes the result. A line may
// take at most 131,072 bytes of input with its line end. Any failure deletes the output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/ConversionResult.h"

namespace qvrnx {

// How the input bytes are laid out, as decided from the first bytes of the file.
struct InputLayout {
    // Bytes skipped at the start of the file.
    size_t signatureLength = 0;
    // 1 for byte encodings, 2 for UTF-16.
    size_t unitWidth = 1;
    // Byte order of two-byte units.
    bool bigEndian = false;
};

// The parts of a conversion that differ from converter to converter.
class LineConversion {
  public:
    virtual ~LineConversion() = default;
    // Decides the layout of the input from its first bytes (at most three, fewer for a
    // shorter file). A failed result stops the conversion.
    virtual ConversionResult ReadSignature(std::string_view head, InputLayout& layout) = 0;
    // Appends the converted form of one line's content (without its line end) to `out`.
    virtual ConversionResult ConvertLine(std::string_view content, std::string& out) = 0;
};

// What the frame writes around the converted lines.
struct OutputForm {
    // Written at the start of the output when not empty, also for an empty input.
    std::string signature;
    // Appended to every line.
    std::string lineEnd;
    // When not 0, only this many lines are converted (the first line of a file is enough to
    // recognise its kind).
    size_t maxLines = 0;
};

// Line-end flags: kLineEndCr and kLineEndLf may be combined.
inline constexpr int kLineEndLf = 1;
inline constexpr int kLineEndCr = 2;
inline constexpr int kLineEndCrLf = kLineEndCr | kLineEndLf;

// The bytes of the line end that `lineEndFlags` asks for, in units of `unitWidth` bytes
// (1, or 2 in the given byte order).
std::string LineEndBytes(int lineEndFlags, size_t unitWidth, bool bigEndian);

ConversionResult RunConversion(std::u16string_view inputPath, std::u16string_view outputPath,
                               const OutputForm& output, LineConversion& conversion);

}  // namespace qvrnx
