// SysCount.cpp - CQVRNXSysCount, the reader of COUNT information files.
#include "core/countfile/SysCount.h"

#include <new>

#include "core/countfile/CountFileHeader.h"
#include "core/countfile/CountFileLines.h"
#include "core/countfile/CountFileParser.h"
#include "core/countfile/RepeatedProgramMerge.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/text/WorkFiles.h"

namespace qvrnx {
namespace {

// The list is searched in order, and the first exact name match is returned. Before a merge, a
// repeated name therefore finds its earliest record.
template <class Program>
Program* FindByName(const std::list<std::unique_ptr<Program>>& programs, std::u16string_view name) {
    for (const auto& program : programs) {
        if (program->GetProgramName() == name) {
            return program.get();
        }
    }
    return nullptr;
}

}  // namespace

CQVRNXSysCount::CQVRNXSysCount(Reporter& reporter) : reporter_(reporter) {}

CQVRNXSysCount::~CQVRNXSysCount() = default;

int CQVRNXSysCount::IsCountFile(std::u16string_view path) {
    // Only the first line decides; the whole file is converted when it is read.
    std::u16string workPath;
    if (!ReadAsUtf16(path, sourceEncoding_, workFolder_, reporter_, workPath, 1)) {
        return 0;
    }
    const WorkFileRemover remover(workPath);
    try {
        const CountHeader header = ReadCountHeader(workPath, path, reporter_);
        if (header == CountHeader::None) {
            return 0;
        }
        // xcobolHeader_ is changed only when some header is found. A None result leaves the
        // previous value.
        xcobolHeader_ = header == CountHeader::Xcobol ? 1 : 0;
        return 1;
    } catch (const std::bad_alloc&) {
        reporter_.Report(msg::kCountFileReadMemory);
        return 0;
    }
}

int CQVRNXSysCount::ReadCountFile(std::u16string_view path) {
    std::u16string workPath;
    if (!ReadAsUtf16(path, sourceEncoding_, workFolder_, reporter_, workPath)) {
        return kReadFailed;
    }
    const WorkFileRemover remover(workPath);
    try {
        // The reader reports progress through progress_, and a null pointer means no progress
        // report.
        CountFileLines reader(progress_);
        if (const int error = reader.Open(workPath)) {
            ReportCountFileError(msg::kCountFileOpenError, path, error, reporter_);
            return kReadFailed;
        }
        // The parser appends to programs_ and copyWordPrograms_ without clearing them. Records of
        // an earlier read stay ahead of the new ones until RemoveAll.
        CountFileParser parser(programs_, copyWordPrograms_, copyWordMode_ != 0, reporter_);
        // Parse returns 0, -1 or -3, the same values as kReadOk, kReadFailed and kFormatError.
        return parser.Parse(reader);
    } catch (const std::bad_alloc&) {
        reporter_.Report(msg::kCountFileReadMemory);
        return kReadFailed;
    }
}

int CQVRNXSysCount::MergeRepeatedPrograms() {
    // The CopyWord list is merged only when the plain list merged without a mismatch, so at most
    // one mismatch is reported.
    int mismatch = MergeRepeatedProgramList(programs_);
    if (mismatch == 0) {
        mismatch = MergeRepeatedProgramList(copyWordPrograms_);
    }
    if (mismatch != 0) {
        reporter_.Report(mismatch);
    }
    return mismatch;
}

CQVRNXProgramInf* CQVRNXSysCount::FindProgram(std::u16string_view name) const {
    return FindByName(programs_, name);
}

CQVRNXProgramInfCopyWord* CQVRNXSysCount::FindCopyWordProgram(std::u16string_view name) const {
    return FindByName(copyWordPrograms_, name);
}

void CQVRNXSysCount::RemoveAll() {
    // The lists own their programs through unique_ptr, so clearing them frees every record.
    programs_.clear();
    copyWordPrograms_.clear();
}

}  // namespace qvrnx
