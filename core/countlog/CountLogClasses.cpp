// CountLogClasses.cpp - the record classes that a COUNTLOG file may name.
#include "core/countlog/CountLogClasses.h"

#include <array>

#include "core/model/ProgramInf.h"

namespace qvrnx {
namespace {

// Each entry takes its name, schema and schema check from the record type's constants. The order
// sets FindKnownClass's search order, and both flavours share the one list.
constexpr std::array kCountLogClasses = {
    ArchiveClass::Of<CQVRNXProgramInf>(),
    ArchiveClass::Of<CQVRNXTestCaseInf>(),
    ArchiveClass::Of<CQVRNXInSideProgramInf>(),
    ArchiveClass::Of<CQVRNXLineInf>(),
    ArchiveClass::Of<CQVRNXProgramInfCopyWord>(),
    ArchiveClass::Of<CQVRNXTestCaseInfCopyWord>(),
    ArchiveClass::Of<CQVRNXInSideProgramInfCopyWord>(),
    ArchiveClass::Of<CQVRNXLineInfCopyWord>(),
};

}  // namespace

// The array has static storage, so the returned span stays valid for any reader that holds it.
std::span<const ArchiveClass> CountLogClasses() {
    return kCountLogClasses;
}

}  // namespace qvrnx
