// ArchiveReader.cpp - reading archive primitives and checking class markers.
#include "core/countlog/ArchiveReader.h"

#include "core/base/CoreErrors.h"
#include "core/countlog/ArchiveFormat.h"

namespace qvrnx {
namespace {

// Every refusal goes through this throw, so it never returns; that is why FindKnownClass can end
// after its loop without a return.
[[noreturn]] void Refuse(ArchiveCause cause) {
    throw ArchiveError(cause);
}

}  // namespace

// The reader holds references to the source and to the class list, so both must stay alive for as
// long as it reads.
ArchiveReader::ArchiveReader(ByteSource& source, std::span<const ArchiveClass> knownClasses)
    : source_(source), knownClasses_(knownClasses) {}

ArchiveReader::~ArchiveReader() = default;

uint8_t ArchiveReader::ReadByte() {
    unsigned char byte = 0;
    source_.Read(&byte, 1);
    return byte;
}

// Little-endian: the bytes 34 12 give 0x1234, the same order ArchiveWriter::WriteUInt16 writes.
uint16_t ArchiveReader::ReadUInt16() {
    unsigned char bytes[2];
    source_.Read(bytes, sizeof bytes);
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t ArchiveReader::ReadUInt32() {
    unsigned char bytes[4];
    source_.Read(bytes, sizeof bytes);
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The 32 bits are reinterpreted as two's complement, so FF FF FF FF reads as -1.
int32_t ArchiveReader::ReadInt32() {
    return static_cast<int32_t>(ReadUInt32());
}

// Both forms come back as UTF-16; only the narrow form needs the code page conversion.
std::u16string ArchiveReader::ReadText() {
    const TextLength length = ReadTextLength();
    return length.unicode ? ReadUnicodeUnits(length.units) : ReadNarrowBytes(length.units);
}

// A length below FF stands in one byte. After FF comes a 16-bit word: the mark FFFE starts
// the length again in the Unicode form; FFFF announces a 32-bit length (and a 32-bit FFFFFFFF
// a 64-bit one); any other word is the length.
ArchiveReader::TextLength ArchiveReader::ReadTextLength() {
    TextLength length;
    // Examples: the byte 05 is a narrow length of 5; FF 34 12 is a narrow length of 0x1234; FF FE
    // FF 05 is a Unicode length of 5.
    uint8_t byte = ReadByte();
    if (byte < archive::kByteLengthEscape) {
        length.units = byte;
        return length;
    }
    uint16_t word = ReadUInt16();
    // After the mark the length starts over and may escape once more; a second FFFE here is not a
    // mark and reaches ReadLongLength as the plain length FFFE.
    if (word == archive::kUnicodeMark) {
        length.unicode = true;
        byte = ReadByte();
        if (byte < archive::kByteLengthEscape) {
            length.units = byte;
            return length;
        }
        word = ReadUInt16();
    }
    // Any word other than FFFF is already the length, and ReadLongLength returns it without
    // reading more.
    length.units = ReadLongLength(word);
    return length;
}

uint64_t ArchiveReader::ReadLongLength(uint16_t word) {
    if (word < archive::kWordLengthEscape) {
        return word;
    }
    const uint32_t dword = ReadUInt32();
    if (dword < archive::kDwordLengthEscape) {
        return dword;
    }
    // The 64-bit length is stored low half first, like every other number in the stream.
    const uint64_t low = ReadUInt32();
    const uint64_t high = ReadUInt32();
    return low | (high << 32);
}

std::u16string ArchiveReader::ReadUnicodeUnits(uint64_t units) {
    // Comparing against half the remaining bytes refuses an impossible length before anything is
    // allocated, and it avoids the overflow that units * 2 could reach for a huge stored length.
    if (units > source_.Remaining() / 2) {
        Refuse(ArchiveCause::EndOfFile);
    }
    std::string bytes(static_cast<size_t>(units) * 2, '\0');
    source_.Read(bytes.data(), bytes.size());
    std::u16string text(static_cast<size_t>(units), u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

std::u16string ArchiveReader::ReadNarrowBytes(uint64_t bytes) {
    RequireRemaining(bytes);
    std::string narrow(static_cast<size_t>(bytes), '\0');
    source_.Read(narrow.data(), narrow.size());
    std::u16string text;
    // An empty text returns before the converter is needed, so a file with only empty narrow texts
    // never creates one.
    if (narrow.empty()) {
        return text;
    }
    // The converter is made on the first non-empty narrow text and kept for later texts; if it
    // cannot be made, the read is refused as Generic.
    if (!narrowConverter_) {
        narrowConverter_ =
            platform::CodePageConverter::Create(platform::CodePageConverter::Kind::Cp932ToUtf16);
        if (!narrowConverter_) {
            Refuse(ArchiveCause::Generic);
        }
    }
    narrowConverter_->ToUtf16(narrow, text);
    return text;
}

void ArchiveReader::RequireRemaining(uint64_t bytes) const {
    if (bytes > source_.Remaining()) {
        Refuse(ArchiveCause::EndOfFile);
    }
}

void ArchiveReader::ReadClassMarker(std::string_view expected) {
    const size_t found = ReadMarkerClass();
    // `found` always indexes knownClasses_, because ReadMarkerClass returns only values from
    // FindKnownClass or from classesRead_, which holds only such values.
    if (knownClasses_[found].name != expected) {
        Refuse(ArchiveCause::BadClass);
    }
}

// The tag is the 16-bit word with its top bit moved to bit 31, or the 32-bit value that
// follows the word 7FFF. Only tags with bit 31 name classes; FFFF introduces a new class and
// any other class tag refers to one read before.
size_t ArchiveReader::ReadMarkerClass() {
    // Examples: 8003 gives tag 80000003, which is the third class read; 0005 gives tag 5, which
    // lacks bit 31 and is refused as BadIndex; 7FFF followed by 80000010 gives index 16; FFFF
    // starts a new class.
    const uint16_t word = ReadUInt16();
    uint32_t tag = 0;
    if (word == archive::kBigIndexTag) {
        tag = ReadUInt32();
    } else {
        tag = (static_cast<uint32_t>(word & archive::kClassTagBit) << 16) |
              static_cast<uint32_t>(word & archive::kClassIndexMask);
    }
    if ((tag & archive::kBigClassTagBit) == 0) {
        Refuse(ArchiveCause::BadIndex);
    }
    // FFFF has its top bit set, so it passes the class-tag test above before it is handled here.
    if (word == archive::kNewClassTag) {
        return ReadNewClass();
    }
    const uint32_t index = tag & ~archive::kBigClassTagBit;
    // Indexes count from 1 and may name only classes already read, so 0 and any index past
    // classesRead_.size() are refused.
    if (index == 0 || index > classesRead_.size()) {
        Refuse(ArchiveCause::BadIndex);
    }
    return classesRead_[index - 1];
}

size_t ArchiveReader::ReadNewClass() {
    const uint16_t schema = ReadUInt16();
    const uint16_t nameLength = ReadUInt16();
    // The 16-bit name length is checked against the input before the name buffer is allocated.
    RequireRemaining(nameLength);
    std::string name(nameLength, '\0');
    source_.Read(name.data(), name.size());
    const size_t known = FindKnownClass(name);
    const ArchiveClass& archiveClass = knownClasses_[known];
    // A versionable class (checksSchema false) accepts any stored schema.
    if (archiveClass.checksSchema && schema != archiveClass.schema) {
        Refuse(ArchiveCause::BadSchema);
    }
    // After the push this class's index equals classesRead_.size(), which is the same numbering
    // from 1 that ArchiveWriter::WriteNewClass gives out.
    classesRead_.push_back(known);
    return known;
}

size_t ArchiveReader::FindKnownClass(std::string_view name) const {
    for (size_t i = 0; i < knownClasses_.size(); ++i) {
        if (knownClasses_[i].name == name) {
            return i;
        }
    }
    Refuse(ArchiveCause::BadClass);
}

}  // namespace qvrnx
