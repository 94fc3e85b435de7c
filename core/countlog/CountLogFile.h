// CountLogFile.h - storing and loading COUNTLOG files, one program record per file.
//
// Every function here throws FileError (opening, reading or writing the file; Stage() tells
// opening apart), ArchiveError (a file that is not a valid COUNTLOG of the expected flavour)
// or std::bad_alloc. CountLogMessages.h turns each into its numbered message.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/model/ProgramInf.h"
#include "core/platform/File.h"

namespace qvrnx {

// Writes the tree to `path`. The file is written under a temporary sibling name and put in
// place of `path` only when complete, so a failure leaves an existing file untouched.
void StoreCountLog(std::u16string_view path, const CQVRNXProgramInf& program);
void StoreCountLog(std::u16string_view path, const CQVRNXProgramInfCopyWord& program);

// Reads the tree stored in `path`. A file of the other flavour is refused (BadClass).
std::unique_ptr<CQVRNXProgramInf> LoadCountLog(std::u16string_view path);
std::unique_ptr<CQVRNXProgramInfCopyWord> LoadCountLogCopyWord(std::u16string_view path);
// The same from a file that the caller holds open for reading (and goes on holding), read from
// its start.
std::unique_ptr<CQVRNXProgramInf> LoadCountLog(platform::File& file);

// The same formats in memory.
std::string SerializeCountLog(const CQVRNXProgramInf& program);
std::string SerializeCountLog(const CQVRNXProgramInfCopyWord& program);
std::unique_ptr<CQVRNXProgramInf> ParseCountLog(std::string_view bytes);
std::unique_ptr<CQVRNXProgramInfCopyWord> ParseCountLogCopyWord(std::string_view bytes);

}  // namespace qvrnx
