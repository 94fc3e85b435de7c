// ConsoleTest.cpp - tests of console lines in the locale's character set.
#include "core/platform/Console.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <langinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::Hex;
using testsupport::ReadFileBytes;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;

// Switches the process's locale for one test.
class ScopedLocale {
  public:
    // The current locale name is read by passing nullptr and copied into a std::string, because
    // the pointer setlocale returns may be overwritten by the next setlocale call.
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        applied_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Restoring in the destructor means later tests run under the earlier locale even when an
    // ASSERT leaves the test early.
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool Applied() const { return applied_; }

  private:
    std::string previous_;
    bool applied_ = false;
};

struct Case {
    const char* what;
    std::u16string text;
    std::string bytes;
};

// Under a UTF-8 locale a supplementary character comes out as one four-byte sequence, while each
// unpaired surrogate becomes '?' and the 'A' between them is kept.
TEST(ConsoleTest, Utf8Locale) {
    ScopedLocale locale("C.UTF-8");
    // The expected bytes only hold if C.UTF-8 is installed, so the test stops here when it is not.
    ASSERT_TRUE(locale.Applied());
    const Case cases[] = {
        {"ASCII", u"Done.", "44 6F 6E 65 2E"},
        {"kanji", u"\u65E5\u672C", "E6 97 A5 E6 9C AC"},
        {"supplementary character", u"\U0001F600", "F0 9F 98 80"},
        {"lone surrogates",
         u"\xD800"
         u"A\xDC00",
         "3F 41 3F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hex(ToLocaleCharset(c.text)), c.bytes);
    }
}

// LC_ALL is also set to C in the environment, because the conversion can take a character set from
// locale variables when the C library runs plain ASCII, as the next test shows.
TEST(ConsoleTest, AsciiLocale) {
    ScopedEnvironment lcAll("LC_ALL", "C");
    ScopedLocale locale("C");
    ASSERT_TRUE(locale.Applied());
    // Confirms that the C library really reports ASCII, so each '?' below comes from the ASCII
    // path. Each non-ASCII character gives one '?', and a surrogate pair counts as one character.
    ASSERT_STREQ(nl_langinfo(CODESET), "ANSI_X3.4-1968");
    const Case cases[] = {
        {"ASCII", u"Done.", "44 6F 6E 65 2E"},
        {"kanji", u"A\u65E5\u672C", "41 3F 3F"},
        {"Latin letter", u"\u00E9", "3F"},
        {"supplementary character is one character", u"\U0001F600!", "3F 21"},
        {"lone surrogate", u"\xDC00", "3F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hex(ToLocaleCharset(c.text)), c.bytes);
    }
}

// A locale that is named but not installed leaves the C library in plain ASCII; the character
// set its name gives is used then.
TEST(ConsoleTest, LocaleNamedButNotInstalledTakesTheCharsetOfItsName) {
    // With the C library in the "C" locale, the character set comes from the name in the
    // environment. "utf8" is accepted as well as "UTF-8" and the "@variant" suffix is ignored. A
    // name with no character set part, or an unknown one, gives one '?' per character.
    ScopedLocale locale("C");
    ASSERT_TRUE(locale.Applied());
    struct NamedCase {
        const char* variable;
        const char* name;
        std::string bytes;
    };
    const NamedCase cases[] = {
        {"LC_ALL", "ja_JP.UTF-8", "E6 97 A5 E6 9C AC"},
        {"LC_CTYPE", "ja_JP.utf8", "E6 97 A5 E6 9C AC"},
        {"LANG", "xx_XX.eucJP@variant", "C6 FC CB DC"},
        {"LANG", "ja_JP", "3F 3F"},
        {"LANG", "ja_JP.NO-SUCH-CHARSET", "3F 3F"},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.name);
        // Returns the case's name only for its own variable and nullopt for the other two, so each
        // case sets exactly one of the three variables.
        const auto valueOf = [&c](const char* variable) -> std::optional<std::string> {
            return std::string(c.variable) == variable ? std::optional<std::string>(c.name)
                                                       : std::nullopt;
        };
        ScopedEnvironment lcAll("LC_ALL", valueOf("LC_ALL"));
        ScopedEnvironment lcCtype("LC_CTYPE", valueOf("LC_CTYPE"));
        ScopedEnvironment lang("LANG", valueOf("LANG"));
        EXPECT_EQ(Hex(ToLocaleCharset(u"\u65E5\u672C")), c.bytes);
    }
}

// InitialiseLocale must take its locale from LC_ALL in the environment. The ScopedLocale built
// first puts the process locale back afterwards, so later tests are not left in C.UTF-8.
TEST(ConsoleTest, InitialiseLocaleTakesTheEnvironment) {
    ScopedLocale restore("C");
    ScopedEnvironment lcAll("LC_ALL", "C.UTF-8");
    InitialiseLocale();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
}

// Runs `write` in a child process whose standard output and error go to files.
void RunWithRedirectedOutput(const ScratchFolder& scratch, void (*write)()) {
    // Flushing every stdio stream before fork stops text still buffered in the test program from
    // being written twice, once by each process.
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int out = open(scratch.At("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(scratch.At("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Any failure to open or redirect ends the child with status 1, which the parent's
        // exit-status check then reports.
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(1);
        write();
        // _exit ends the child without running exit handlers or static destructors copied from the
        // test program, so gtest's own teardown does not run in the child.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
}

// On Linux every write to /dev/full fails with ENOSPC. The child must see StandardOutputFailed
// false before the write and true after, and reports that through its exit status, since a check
// made in the child never reaches the parent's result.
TEST(ConsoleTest, AFailedWriteToStandardOutputIsNoticed) {
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int full = open("/dev/full", O_WRONLY);
        if (full < 0 || dup2(full, 1) < 0)
            _exit(3);
        const bool before = StandardOutputFailed();
        WriteOutputLine(u"lost");
        _exit(!before && StandardOutputFailed() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ConsoleTest, LinesGoToTheirStreamsWithALineEnd) {
    ScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.Applied());
    ScratchFolder scratch;
    // The lambda captures nothing, so it converts to the plain function pointer the helper takes.
    RunWithRedirectedOutput(scratch, [] {
        WriteOutputLine(u"\u65E5\u672C");
        WriteErrorLine(u"error");
        WriteOutputLine(u"");
    });
    // Each line ends with a single 0x0A, and the empty line gives just the line end. The error
    // line goes to the other stream and does not shift the output file.
    EXPECT_EQ(Hex(ReadFileBytes(scratch.At("out"))), "E6 97 A5 E6 9C AC 0A 0A");
    EXPECT_EQ(ReadFileBytes(scratch.At("err")), "error\n");
}

}  // namespace
}  // namespace qvrnx::platform
