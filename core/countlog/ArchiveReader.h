// ArchiveReader.h - reads the primitives of the COUNTLOG archive stream and checks class
// markers against the classes the reading record expects.
//
// Every refusal throws ArchiveError with its cause: a premature end (EndOfFile), a tag that is
// no class reference or an index out of range (BadIndex), an unknown or unexpected class
// (BadClass), a wrong schema on a class that checks it (BadSchema). Read faults of the
// underlying file throw FileError.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/countlog/ArchiveClass.h"
#include "core/countlog/ByteSource.h"
#include "core/platform/CodePage.h"

namespace qvrnx {

class ArchiveReader {
  public:
    // `knownClasses` lists every class a file may name; it outlives the reader.
    ArchiveReader(ByteSource& source, std::span<const ArchiveClass> knownClasses);
    ~ArchiveReader();

    uint8_t ReadByte();
    uint16_t ReadUInt16();
    uint32_t ReadUInt32();
    int32_t ReadInt32();

    // Accepts the Unicode form (after the mark FFFE) and the narrow form, whose bytes are in
    // code page 932 and are converted to UTF-16.
    std::u16string ReadText();

    // Reads a class marker; the class it names must be `expected`.
    void ReadClassMarker(std::string_view expected);

  private:
    struct TextLength {
        uint64_t units = 0;
        bool unicode = false;
    };
    TextLength ReadTextLength();
    uint64_t ReadLongLength(uint16_t word);
    std::u16string ReadUnicodeUnits(uint64_t units);
    std::u16string ReadNarrowBytes(uint64_t bytes);
    void RequireRemaining(uint64_t bytes) const;

    // Index into knownClasses_ of the class a marker names.
    size_t ReadMarkerClass();
    size_t ReadNewClass();
    size_t FindKnownClass(std::string_view name) const;

    ByteSource& source_;
    std::span<const ArchiveClass> knownClasses_;
    // For each class index from 1, the known class it stands for.
    std::vector<size_t> classesRead_;
    std::unique_ptr<platform::CodePageConverter> narrowConverter_;
};

}  // namespace qvrnx
