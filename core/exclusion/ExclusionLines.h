// ExclusionLines.h - the lines after the header of an exclusion file: program markers
// "******[PROGRAM-ID]******" and statement lines (a six-character number field and a reason).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qvrnx {

// Lines shorter than this are neither markers nor statement lines.
inline constexpr size_t kMinimumExclusionLineLength = 8;
// Width of the number field at the start of a statement line.
inline constexpr size_t kNumberFieldWidth = 6;
// Longest reason kept, in characters and in non-zero bytes of its UTF-16LE form.
inline constexpr size_t kMaximumReasonLength = 512;

// The PROGRAM-ID of a marker line: the first token of its first 1,023 characters split at
// "*", "[" and "]". Nothing when the line holds no "******[" or no token.
std::optional<std::u16string> MarkerProgramId(std::u16string_view line);

// The leading decimal number of `field`: blanks skipped, reading stops at the first other
// non-digit; 0 when there is none.
int32_t ReadNumberField(std::u16string_view field);

// `reason` cut to kMaximumReasonLength characters and then before the character that holds
// the 513th non-zero byte of its UTF-16LE form.
std::u16string_view CutReason(std::u16string_view reason);

}  // namespace qvrnx
