// ExceptionMsg.cpp - turns the cause of a file or archive failure into its "Details" text.
#include "core/messages/ExceptionMsg.h"

#include "core/base/CoreErrors.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {

namespace {

constexpr int kFileKind = static_cast<int>(ExceptionKind::File);
constexpr int kArchiveKind = static_cast<int>(ExceptionKind::Archive);
constexpr unsigned kLastFileCause = static_cast<unsigned>(FileCause::EndOfFile);
constexpr unsigned kLastArchiveCause = static_cast<unsigned>(ArchiveCause::BadSchema);

// The id of the cause text, or 0 when the kind or cause has none.
int CauseMessageId(int kind, unsigned cause) {
    if (kind == kFileKind && cause <= kLastFileCause) {
        return msg::kFileCauseBase + static_cast<int>(cause);
    }
    if (kind == kArchiveKind && cause <= kLastArchiveCause) {
        return msg::kArchiveCauseBase + static_cast<int>(cause);
    }
    return 0;
}

}  // namespace

void CQVRNXExceptionMsg::GetCauseMessage(int kind, unsigned cause, std::u16string& text) const {
    text.clear();
    const int id = CauseMessageId(kind, cause);
    if (id != 0)
        text = Catalogue().Text(id);
}

std::u16string FileCauseText(FileCause cause) {
    std::u16string text;
    CQVRNXExceptionMsg().GetCauseMessage(static_cast<int>(ExceptionKind::File),
                                         static_cast<unsigned>(cause), text);
    return text;
}

std::u16string FileCauseText(int osError) {
    return FileCauseText(FileCauseFromErrno(osError));
}

}  // namespace qvrnx
