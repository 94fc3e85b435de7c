// ExclusionWorkCopy.cpp - an exclusion file read through its UTF-16 working copy.
#include "core/exclusion/ExclusionWorkCopy.h"

#include "core/base/CoreErrors.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"
#include "core/text/WorkFiles.h"

namespace qvrnx {

// The conversion reports its own failures. Only a failure to open the working copy is reported
// here, and it names the copy, not `path`.
bool ExclusionWorkCopy::Open(std::u16string_view path, TextEncoding encoding,
                             std::u16string_view workFolder) {
    if (!ReadAsUtf16(path, encoding, workFolder, reporter_, workCopy_.path)) {
        return false;
    }
    const int error = reader_.Open(workCopy_.path);
    if (error != 0) {
        reporter_.Report(msg::kExclusionOpenError, workCopy_.path, FileCauseText(error));
        return false;
    }
    return true;
}

// This uses the reader's stored error code, so it is meaningful only once ReadFailed() is true.
void ExclusionWorkCopy::ReportReadError() const {
    reporter_.Report(msg::kExclusionReadFileError, workCopy_.path, FileCauseText(reader_.Error()));
}

}  // namespace qvrnx
