// TextFileConverters.h - the four whole-file converters between Shift-JIS, UTF-8 and UTF-16.
//
// Each converts its input line by line into a new output file (replacing any existing one),
// ending every line with the line end that `lineEndFlags` asks for (kLineEndCr,
// kLineEndLf or kLineEndCrLf). On failure the output file is deleted and the result names
// the side at fault, the failing step and the error code.
#pragma once

#include <string_view>

#include "core/text/ConversionFrame.h"
#include "core/text/ConversionResult.h"

namespace qvrnx {

// Encoding codes used as arguments.
inline constexpr int kEncodingUtf16BigEndian = 2;
inline constexpr int kEncodingUtf16LittleEndian = 3;
inline constexpr int kEncodingUtf8 = 4;

// Shift-JIS (code page 932) input, no signature detection. `encoding` gives the output:
// kEncodingUtf16BigEndian, kEncodingUtf8, otherwise UTF-16 little-endian. `writeSignature`
// starts the output with its signature (FE FF, EF BB BF or FF FE). `maxLines` other than 0
// converts only the first lines.
ConversionResult ConvertShiftJisToUtf16(std::u16string_view inputPath,
                                        std::u16string_view outputPath, int lineEndFlags,
                                        int encoding, bool writeSignature, size_t maxLines = 0);

// UTF-8 input; a leading EF BB BF is skipped, a UTF-16 signature fails the conversion.
// `byteOrder` 0 writes UTF-16 big-endian, any other value little-endian. `maxLines` other than
// 0 converts only the first lines.
ConversionResult ConvertUtf8ToUtf16(std::u16string_view inputPath, std::u16string_view outputPath,
                                    int lineEndFlags, int byteOrder, bool writeSignature,
                                    size_t maxLines = 0);

// UTF-16 input in the byte order of its signature, or of `byteOrder` when it has none (0
// big-endian, any other value little-endian); a UTF-8 signature fails the conversion. Every
// 16-bit unit is encoded by itself, surrogates too. `writeSignature` starts the output with
// EF BB BF.
ConversionResult ConvertUtf16ToUtf8(std::u16string_view inputPath, std::u16string_view outputPath,
                                    int lineEndFlags, int byteOrder, bool writeSignature);

// UTF-16 of either byte order or UTF-8 input, as its signature says, or as `encoding` says
// when it has none (kEncodingUtf16LittleEndian, kEncodingUtf8, anything else big-endian).
// Characters without a Shift-JIS form become '?'.
ConversionResult ConvertUtf16ToShiftJis(std::u16string_view inputPath,
                                        std::u16string_view outputPath, int lineEndFlags,
                                        int encoding);

}  // namespace qvrnx
