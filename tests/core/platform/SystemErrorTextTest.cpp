// SystemErrorTextTest.cpp - tests of the system's error descriptions.
#include "core/platform/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/core/platform/PlatformTestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::ScopedEnvironment;

// LC_ALL is set to the C locale, a UTF-8 locale and a name that matches no locale, and each error
// must give the same English text in all three; an unknown number such as 99999 gives "Unknown
// error" followed by that number.
TEST(SystemErrorTextTest, DescriptionsInTheEnvironmentsLocale) {
    struct Case {
        int error;
        std::u16string_view text;
    };
    const Case cases[] = {
        {ENOENT, u"No such file or directory"},
        {EACCES, u"Permission denied"},
        {ENOSPC, u"No space left on device"},
        {99999, u"Unknown error 99999"},
    };
    for (const char* locale : {"C", "C.UTF-8", "xx_NOT.A-LOCALE"}) {
        ScopedEnvironment lcAll("LC_ALL", locale);
        for (const Case& c : cases) {
            // The trace names the locale and the error number, so a failure shows which of the
            // twelve pairs it came from.
            SCOPED_TRACE(std::string(locale) + " " + std::to_string(c.error));
            EXPECT_EQ(SystemErrorText(c.error), c.text);
        }
    }
}

}  // namespace
}  // namespace qvrnx::platform
