// ArchiveWriter.h - writes the primitives of the COUNTLOG archive stream: little-endian
// numbers, texts with their length prefix, and class markers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/countlog/ByteSink.h"

namespace qvrnx {

class ArchiveWriter {
  public:
    explicit ArchiveWriter(ByteSink& sink) : sink_(sink) {}

    void WriteByte(uint8_t value);
    void WriteUInt16(uint16_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt32(int32_t value);

    // Always the Unicode form: FF, the mark FFFE, the length (one byte below 255, else FF and
    // 16 bits below FFFE, else FF FFFF and 32 bits), then the UTF-16LE code units.
    void WriteText(std::u16string_view text);

    // The first time a class occurs: FFFF, schema, name length and the ASCII name; the class
    // then takes the next index from 1. Later: 8000 | index, or for an index of 7FFF or
    // more the word 7FFF and the 32-bit 80000000 | index.
    void WriteClassMarker(std::string_view className, uint16_t schema);

  private:
    void WriteNewClass(std::string_view className, uint16_t schema);
    void WriteClassReference(uint32_t index);

    ByteSink& sink_;
    std::unordered_map<std::string, uint32_t> classIndex_;
};

}  // namespace qvrnx
