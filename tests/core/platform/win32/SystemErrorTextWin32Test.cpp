// SystemErrorTextWin32Test.cpp - the system's descriptions of Win32 error codes, and the file
// causes those codes stand for.
#include "core/platform/SystemErrorText.h"

#include <gtest/gtest.h>

#include "core/platform/SystemErrors.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

TEST(SystemErrorTextWin32Test, DescriptionsWithoutTheirLineBreak) {
    // Each text is fetched once, so the same strings can be checked for trailing characters and
    // then compared with each other.
    const std::u16string notFound = SystemErrorText(ERROR_FILE_NOT_FOUND);
    const std::u16string denied = SystemErrorText(ERROR_ACCESS_DENIED);
    for (const std::u16string& text : {notFound, denied}) {
        ASSERT_FALSE(text.empty());
        // These checks on the last character show that the line break and any trailing space are
        // trimmed from the system's description.
        EXPECT_NE(text.back(), u'\n');
        EXPECT_NE(text.back(), u'\r');
        EXPECT_NE(text.back(), u' ');
    }
    EXPECT_NE(notFound, denied);
    // The code that InvalidCharacterError returns also has a description.
    EXPECT_FALSE(SystemErrorText(InvalidCharacterError()).empty());
    // A code the system has no text for gives "Error " followed by the code in decimal: 0x3FFFFFF0
    // is 1073741808.
    EXPECT_EQ(SystemErrorText(0x3FFFFFF0), u"Error 1073741808");
}

TEST(SystemErrorTextWin32Test, FileCausesOfWin32Codes) {
    struct Case {
        int code;
        FileCause cause;
    };
    // Several codes share one cause: the three path and name errors all give BadPath. 0 gives
    // None, and ERROR_NOT_ENOUGH_MEMORY, which has no cause of its own, falls to Generic.
    const Case cases[] = {
        {0, FileCause::None},
        {ERROR_FILE_NOT_FOUND, FileCause::FileNotFound},
        {ERROR_PATH_NOT_FOUND, FileCause::BadPath},
        {ERROR_FILENAME_EXCED_RANGE, FileCause::BadPath},
        {ERROR_INVALID_NAME, FileCause::BadPath},
        {ERROR_TOO_MANY_OPEN_FILES, FileCause::TooManyOpenFiles},
        {ERROR_ACCESS_DENIED, FileCause::AccessDenied},
        {ERROR_INVALID_HANDLE, FileCause::InvalidFile},
        {ERROR_DIR_NOT_EMPTY, FileCause::RemoveCurrentDir},
        {ERROR_NEGATIVE_SEEK, FileCause::BadSeek},
        {ERROR_CRC, FileCause::HardIo},
        {ERROR_SHARING_VIOLATION, FileCause::SharingViolation},
        {ERROR_LOCK_VIOLATION, FileCause::LockViolation},
        {ERROR_DISK_FULL, FileCause::DiskFull},
        {ERROR_HANDLE_EOF, FileCause::EndOfFile},
        {ERROR_NOT_ENOUGH_MEMORY, FileCause::Generic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FileCauseOf(c.code), c.cause);
    }
}

}  // namespace
}  // namespace qvrnx::platform
