// ArchiveWriter.cpp - writing archive primitives.
#include "core/countlog/ArchiveWriter.h"

#include "core/countlog/ArchiveFormat.h"

namespace qvrnx {

// One byte is written as it stands; no length or tag is added.
void ArchiveWriter::WriteByte(uint8_t value) {
    sink_.Write(&value, 1);
}

// Low byte first, the order that ArchiveReader::ReadUInt16 expects.
void ArchiveWriter::WriteUInt16(uint16_t value) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                    static_cast<unsigned char>(value >> 8)};
    sink_.Write(bytes, sizeof bytes);
}

void ArchiveWriter::WriteUInt32(uint32_t value) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    sink_.Write(bytes, sizeof bytes);
}

void ArchiveWriter::WriteInt32(int32_t value) {
    WriteUInt32(static_cast<uint32_t>(value));
}

// Example: a 3-unit text writes FF, FE FF, 03 and then 6 bytes; a 300-unit text writes FF FE FF,
// then FF 2C 01, then 600 bytes.
void ArchiveWriter::WriteText(std::u16string_view text) {
    WriteByte(archive::kByteLengthEscape);
    WriteUInt16(archive::kUnicodeMark);
    const size_t length = text.size();
    if (length < archive::kByteLengthEscape) {
        WriteByte(static_cast<uint8_t>(length));
    } else if (length < archive::kUnicodeMark) {
        WriteByte(archive::kByteLengthEscape);
        WriteUInt16(static_cast<uint16_t>(length));
    } else {
        WriteByte(archive::kByteLengthEscape);
        WriteUInt16(archive::kWordLengthEscape);
        WriteUInt32(static_cast<uint32_t>(length));
    }
    for (const char16_t unit : text) {
        WriteUInt16(static_cast<uint16_t>(unit));
    }
}

void ArchiveWriter::WriteClassMarker(std::string_view className, uint16_t schema) {
    // The lookup is by name only, so a class's schema goes into the stream only with its first
    // marker.
    const auto known = classIndex_.find(std::string(className));
    if (known == classIndex_.end()) {
        WriteNewClass(className, schema);
    } else {
        WriteClassReference(known->second);
    }
}

void ArchiveWriter::WriteNewClass(std::string_view className, uint16_t schema) {
    WriteUInt16(archive::kNewClassTag);
    WriteUInt16(schema);
    WriteUInt16(static_cast<uint16_t>(className.size()));
    sink_.Write(className.data(), className.size());
    // The index is taken before the insert, so the first class gets 1 and the second gets 2,
    // matching the reader's classesRead_ numbering.
    const auto index = static_cast<uint32_t>(classIndex_.size() + 1);
    classIndex_.emplace(std::string(className), index);
}

void ArchiveWriter::WriteClassReference(uint32_t index) {
    // Example: index 3 writes 8003. Index 7FFF cannot use the short form, because 8000 | 7FFF is
    // FFFF, the new-class tag; it writes 7FFF and then 80007FFF.
    if (index < archive::kBigIndexTag) {
        WriteUInt16(static_cast<uint16_t>(archive::kClassTagBit | index));
    } else {
        WriteUInt16(archive::kBigIndexTag);
        WriteUInt32(archive::kBigClassTagBit | index);
    }
}

}  // namespace qvrnx
