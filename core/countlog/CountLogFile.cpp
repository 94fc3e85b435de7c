// CountLogFile.cpp - storing and loading COUNTLOG files and their in-memory form.
#include "core/countlog/CountLogFile.h"

#include "core/base/CoreErrors.h"
#include "core/countlog/ArchiveReader.h"
#include "core/countlog/ArchiveWriter.h"
#include "core/countlog/ByteSink.h"
#include "core/countlog/ByteSource.h"
#include "core/countlog/CountLogClasses.h"
#include "core/countlog/CountLogRecords.h"
#include "core/countlog/FileByteSource.h"
#include "core/countlog/ReplacingFileSink.h"
#include "core/platform/File.h"
#include "core/platform/SystemErrors.h"

namespace qvrnx {
namespace {

// Commit is reached only when WriteProgram returns. Any throw while writing skips it, which by the
// header's rule leaves an existing file at `path` untouched.
template <class Program>
void Store(std::u16string_view path, const Program& program) {
    ReplacingFileSink sink(path);
    ArchiveWriter archive(sink);
    WriteProgram(archive, program);
    sink.Commit();
}

template <class Program>
std::unique_ptr<Program> LoadOpen(platform::File& file) {
    // The source and the reader live only for this call; the returned tree keeps no reference to
    // either.
    FileByteSource source(file);
    ArchiveReader archive(source, CountLogClasses());
    return ReadProgram<Program>(archive);
}

template <class Program>
std::unique_ptr<Program> Load(std::u16string_view path) {
    platform::File file;
    // A nonzero code means the open failed. FileStage::Open lets the message code tell opening
    // apart from later faults.
    if (const int error = file.OpenForReading(path)) {
        throw FileError(platform::FileCauseOf(error), error, FileStage::Open);
    }
    return LoadOpen<Program>(file);
}

template <class Program>
std::string Serialize(const Program& program) {
    std::string bytes;
    StringByteSink sink(bytes);
    ArchiveWriter archive(sink);
    WriteProgram(archive, program);
    return bytes;
}

template <class Program>
std::unique_ptr<Program> Parse(std::string_view bytes) {
    // `bytes` needs to outlive only this call, since the parsed tree copies what it keeps.
    MemoryByteSource source(bytes);
    ArchiveReader archive(source, CountLogClasses());
    return ReadProgram<Program>(archive);
}

}  // namespace

// The two StoreCountLog overloads pick the record flavour by argument type. Loading needs separate
// names, because a return type alone cannot choose an overload.
void StoreCountLog(std::u16string_view path, const CQVRNXProgramInf& program) {
    Store(path, program);
}

void StoreCountLog(std::u16string_view path, const CQVRNXProgramInfCopyWord& program) {
    Store(path, program);
}

std::unique_ptr<CQVRNXProgramInf> LoadCountLog(std::u16string_view path) {
    return Load<CQVRNXProgramInf>(path);
}

std::unique_ptr<CQVRNXProgramInfCopyWord> LoadCountLogCopyWord(std::u16string_view path) {
    return Load<CQVRNXProgramInfCopyWord>(path);
}

std::unique_ptr<CQVRNXProgramInf> LoadCountLog(platform::File& file) {
    // The caller's file may be positioned anywhere, so it is rewound first. A failed seek is
    // thrown without the open stage.
    if (const int error = file.Seek(0)) {
        throw FileError(platform::FileCauseOf(error), error);
    }
    return LoadOpen<CQVRNXProgramInf>(file);
}

std::string SerializeCountLog(const CQVRNXProgramInf& program) {
    return Serialize(program);
}

std::string SerializeCountLog(const CQVRNXProgramInfCopyWord& program) {
    return Serialize(program);
}

std::unique_ptr<CQVRNXProgramInf> ParseCountLog(std::string_view bytes) {
    return Parse<CQVRNXProgramInf>(bytes);
}

std::unique_ptr<CQVRNXProgramInfCopyWord> ParseCountLogCopyWord(std::string_view bytes) {
    return Parse<CQVRNXProgramInfCopyWord>(bytes);
}

}  // namespace qvrnx
