// ExclusionWorkCopy.cpp - an exclusion file read through its UTF-16 working copy.
#include "core/exclusion/ExclusionWorkCopy.h"

#include "core/errors/CoreErrors.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/text/WorkFiles.h"

namespace qvrnx {

std::u16string FileCauseText(int osError) {
    std::u16string text;
    CQVRNXExceptionMsg().GetCauseMessage(static_cast<int>(ExceptionKind::File),
                                         static_cast<unsigned>(FileCauseFromErrno(osError)), text);
    return text;
}

ExclusionWorkCopy::~ExclusionWorkCopy() {
    reader_.Close();
    if (!workPath_.empty()) {
        platform::RemoveFile(workPath_);
    }
}

bool ExclusionWorkCopy::Open(std::u16string_view path, bool fileIsUtf8,
                             std::u16string_view workFolder) {
    if (!ReadAsUtf16(path, fileIsUtf8, workFolder, reporter_, workPath_)) {
        return false;
    }
    const int error = reader_.Open(workPath_);
    if (error != 0) {
        reporter_.Report(msg::kExclusionOpenError, workPath_, FileCauseText(error));
        return false;
    }
    return true;
}

void ExclusionWorkCopy::ReportReadError() const {
    reporter_.Report(msg::kExclusionReadFileError, workPath_, FileCauseText(reader_.Error()));
}

}  // namespace qvrnx
