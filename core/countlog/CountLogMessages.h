// CountLogMessages.h - turns a failure of storing or loading a COUNTLOG into its numbered
// message, and the reporting forms of store and load.
#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"

namespace qvrnx {

enum class CountLogAccess { Reading, Writing };

// The message for `failure`, a FileError, ArchiveError or std::bad_alloc thrown while the
// COUNTLOG `path` was read or written. Insert 1 is the path, insert 2 the cause text:
//   reading: file error (also while opening) 10012, archive error 10014, memory 10013;
//   writing: file error while opening 10015, other file error 10016, archive error 10018,
//            memory 10017.
// The memory messages have no inserts. Any other exception is rethrown.
Message CountLogFailureMessage(CountLogAccess access, std::u16string_view path,
                               std::exception_ptr failure);

// Store and load that report a failure through `reporter` instead of throwing it. Store
// returns false and load returns null after a reported failure.
bool StoreCountLogReporting(std::u16string_view path, const CQVRNXProgramInf& program,
                            Reporter& reporter);
bool StoreCountLogReporting(std::u16string_view path, const CQVRNXProgramInfCopyWord& program,
                            Reporter& reporter);
std::unique_ptr<CQVRNXProgramInf> LoadCountLogReporting(std::u16string_view path,
                                                        Reporter& reporter);
std::unique_ptr<CQVRNXProgramInfCopyWord> LoadCountLogCopyWordReporting(std::u16string_view path,
                                                                        Reporter& reporter);

}  // namespace qvrnx
