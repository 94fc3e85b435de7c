// SettingsStoreTest.cpp - tests of the settings file: every read result, the types, the file
// text written byte for byte, and rewrites that keep everything else.
#include "core/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadFileBytes;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

// The hand-written fixture, and the exact bytes expected after RewriteKeepsEverythingElse changes
// one value in a copy of it.
const std::string kFixture = std::string(QVRNX_TEST_FIXTURES) + "/settings.reg";
const std::string kRewritten = std::string(QVRNX_TEST_FIXTURES) + "/settings-rewritten.reg";

enum class Type { String, Number };

// Result codes seen in these tests: 0 read, 1 empty string, 2 buffer too small, -2 key or file
// missing, -3 value missing or of the other type, and -4 file unreadable.
struct ReadCase {
    std::u16string_view base;
    std::u16string_view subKey;
    std::u16string_view name;
    Type type;
    int result;
    std::u16string_view text;  // for strings read with result 0
    uint32_t number;           // for numbers read with result 0
};

// Reads of the fixture file settings.reg.
const ReadCase kFixtureReads[] = {
    {kProductKey, u"", u"CurrentFolder", Type::String, 0, u"/home/ana/cobol", 0},
    {kProductKey, u"", u"currentfolder", Type::String, 0, u"/home/ana/cobol", 0},
    {kProductKey, u"", u"Quoted", Type::String, 0, u"say \"hi\" to C:\\temp\\", 0},
    {kProductKey, u"", u"Spaced", Type::String, 0, u"around the equals sign", 0},
    {kProductKey, u"", u"Empty", Type::String, 1, u"", 0},
    {kProductKey, u"", u"UseCopyWord", Type::Number, 0, u"", 1},
    {kProductKey, u"", u"UseCopyWord", Type::String, -3, u"", 0},
    {kProductKey, u"", u"CurrentFolder", Type::Number, -3, u"", 0},
    {kProductKey, u"", u"Empty", Type::Number, -3, u"", 0},
    {kProductKey, u"", u"Binary", Type::String, -3, u"", 0},
    {kProductKey, u"", u"Binary", Type::Number, -3, u"", 0},
    {kProductKey, u"", u"Big", Type::Number, 0, u"", 0xFFFFFFFEu},
    {kProductKey, u"", u"Nothing", Type::String, -3, u"", 0},
    {kProductKey, u"", u"Nothing", Type::Number, -3, u"", 0},
    {kProductKey, u"", u"Top", Type::Number, -3, u"", 0},
    {kProductKey, u"Window", u"Top", Type::Number, 0, u"", 100},
    {kProductKey, u"WINDOW", u"TOP", Type::Number, 0, u"", 100},
    {u"SOFTWARE\\MERIDAX\\LUMORAN\\QV-RUNTALLIX_32\\Window", u"", u"Top", Type::Number, 0, u"",
     100},
    {kProductKey, u"Window", u"Short", Type::Number, 0, u"", 42},
    {kProductKey, u"Window", u"TooLong", Type::Number, -3, u"", 0},
    {kProductKey, u"Window", u"Multi", Type::String, 0, u"line one\nline two", 0},
    {kProductKey, u"Window", u"", Type::String, 0, u"default", 0},
    {kProductKey, u"Window", u"CurrentFolder", Type::String, -3, u"", 0},
    {kProductKey, u"Deleted", u"Ghost", Type::String, -2, u"", 0},
    {kProductKey, u"Missing", u"Top", Type::Number, -2, u"", 0},
    {kProductKey, u"Missing", u"CurrentFolder", Type::String, -2, u"", 0},
    {u"Software\\Meridax\\LUMORAN", u"", u"CurrentFolder", Type::String, -3, u"", 0},
    {u"Software\\Meridax\\LUMO", u"", u"CurrentFolder", Type::String, -2, u"", 0},
};

// The outputs are seeded with "before" and 7, so each case also checks that any nonzero result
// leaves the caller's variable untouched.
void ExpectReads(const SettingsStore& store, const ReadCase* begin, const ReadCase* end) {
    for (const ReadCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(Utf16ToUtf8(c->subKey) + " / " + Utf16ToUtf8(c->name));
        if (c->type == Type::String) {
            std::u16string text = u"before";
            EXPECT_EQ(store.ReadString(c->base, c->subKey, c->name, text), c->result);
            EXPECT_EQ(text, c->result == 0 ? c->text : u"before");
        } else {
            uint32_t number = 7;
            EXPECT_EQ(store.ReadNumber(c->base, c->subKey, c->name, number), c->result);
            EXPECT_EQ(number, c->result == 0 ? c->number : 7u);
        }
    }
}

// Names and keys match regardless of case ("currentfolder", "WINDOW"). Passing base "…\\Window"
// with an empty sub-key reaches the same key as base plus "Window". Values of a sub-key are not
// seen from its parent ("Top").
TEST(SettingsStoreTest, HandWrittenFileReadsAsWritten) {
    SettingsStore store(kFixture);
    ExpectReads(store, std::begin(kFixtureReads), std::end(kFixtureReads));
}

// The same text is stored three ways: with CRLF line ends, as UTF-16LE behind the FF FE mark, and
// as UTF-8 behind its mark. The UTF-16 form is built by putting a zero byte after each byte, which
// holds for this ASCII-only text. "\\\\" in the source is an escaped backslash in the file and
// reads as one backslash.
TEST(SettingsStoreTest, WindowsLineEndsAndUtf16FilesRead) {
    ScratchFolder scratch;
    const std::string text =
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\r\n"
        "\"CurrentFolder\"=\"C:\\\\cobol\"\r\n"
        "\"UseCopyWord\"=dword:00000001\r\n";
    WriteFileBytes(scratch.At("crlf.reg"), text);
    std::string utf16 = "\xFF\xFE";
    for (char c : text)
        utf16 += std::string{c, '\0'};
    WriteFileBytes(scratch.At("utf16.reg"), utf16);
    WriteFileBytes(scratch.At("bom.reg"), "\xEF\xBB\xBF" + text);

    for (const char* name : {"crlf.reg", "utf16.reg", "bom.reg"}) {
        SCOPED_TRACE(name);
        SettingsStore store(scratch.At(name));
        std::u16string text16;
        EXPECT_EQ(store.ReadString(kProductKey, u"", u"CurrentFolder", text16), 0);
        EXPECT_EQ(text16, u"C:\\cobol");
        uint32_t number = 0;
        EXPECT_EQ(store.ReadNumber(kProductKey, u"", u"UseCopyWord", number), 0);
        EXPECT_EQ(number, 1u);
    }
}

TEST(SettingsStoreTest, BufferSizeCountsTheTerminatingZero) {
    SettingsStore store(kFixture);
    std::u16string text;
    // "/home/ana/cobol" is 15 characters and needs 16 with its zero.
    EXPECT_EQ(store.ReadString(kProductKey, u"", u"CurrentFolder", text, 16), 0);
    EXPECT_EQ(text, u"/home/ana/cobol");
    text = u"before";
    // With room for only 15 characters, the 15-character value plus its zero does not fit. The
    // result is 2 and the text is left as it was.
    EXPECT_EQ(store.ReadString(kProductKey, u"", u"CurrentFolder", text, 15), 2);
    EXPECT_EQ(text, u"before");
    // An empty value reports 1 even with a buffer size of 0.
    EXPECT_EQ(store.ReadString(kProductKey, u"", u"Empty", text, 0), 1);
}

// A missing file, or a file in a missing folder, reads as a missing key (-2), not as a failure.
TEST(SettingsStoreTest, MissingFileReadsAsMissingKey) {
    ScratchFolder scratch;
    SettingsStore store(scratch.At("none.reg"));
    std::u16string text;
    uint32_t number = 0;
    EXPECT_EQ(store.ReadString(kProductKey, u"", u"CurrentFolder", text), -2);
    EXPECT_EQ(store.ReadNumber(kProductKey, u"", u"UseCopyWord", number), -2);
    SettingsStore inMissingFolder(scratch.At("none/none.reg"));
    EXPECT_EQ(inMissingFolder.ReadString(kProductKey, u"", u"CurrentFolder", text), -2);
}

// A folder in place of the file cannot be read as one: reads report -4 and writes report -1.
TEST(SettingsStoreTest, UnreadableFileIsAFailure) {
    ScratchFolder scratch;
    ASSERT_EQ(mkdir(scratch.At("folder.reg").c_str(), 0700), 0);
    SettingsStore store(scratch.At("folder.reg"));
    std::u16string text;
    uint32_t number = 0;
    EXPECT_EQ(store.ReadString(kProductKey, u"", u"CurrentFolder", text), -4);
    EXPECT_EQ(store.ReadNumber(kProductKey, u"", u"UseCopyWord", number), -4);
    EXPECT_EQ(store.WriteString(kProductKey, u"", u"CurrentFolder", u"/x"), -1);
    EXPECT_EQ(store.WriteNumber(kProductKey, u"", u"UseCopyWord", 1), -1);
}

// The folder chain a/b/c is created on the first write. The text is a header line, a blank line,
// then one section per key, separated by blank lines. Values appear in the order first written,
// numbers as eight lowercase hex digits (100 gives 00000064), quote and backslash escaped, and
// non-ASCII text as UTF-8.
TEST(SettingsStoreTest, WritesCreateTheFolderChainAndTheExactText) {
    ScratchFolder scratch;
    SettingsStore store(scratch.At("a/b/c/settings.reg"));
    EXPECT_EQ(store.WriteString(kProductKey, u"", u"CurrentFolder", u"/home/ana/cobol"), 0);
    EXPECT_EQ(store.WriteNumber(kProductKey, u"Window", u"Top", 100), 0);
    EXPECT_EQ(store.WriteString(kProductKey, u"", u"Quoted", u"a\"b\\c"), 0);
    EXPECT_EQ(store.WriteNumber(kProductKey, u"", u"UseCopyWord", 0xDEADBEEF), 0);
    EXPECT_EQ(store.WriteString(kProductKey, u"", u"Japanese", u"\u65E5\u672C\u8A9E"), 0);
    EXPECT_EQ(ReadFileBytes(scratch.At("a/b/c/settings.reg")),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n"
              "\"CurrentFolder\"=\"/home/ana/cobol\"\n"
              "\"Quoted\"=\"a\\\"b\\\\c\"\n"
              "\"UseCopyWord\"=dword:deadbeef\n"
              "\"Japanese\"=\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\"\n"
              "\n"
              "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32\\Window]\n"
              "\"Top\"=dword:00000064\n");
    // The folder holds only the settings file afterwards, so no temporary sibling remains from the
    // writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.At("a/b/c")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SettingsStoreTest, RewriteKeepsEverythingElse) {
    ScratchFolder scratch;
    WriteFileBytes(scratch.At("settings.reg"), ReadFileBytes(kFixture));
    SettingsStore store(scratch.At("settings.reg"));
    // "window" and "top" match the existing Window/Top value regardless of case. The rest of the
    // file, comments and layout included, must match settings-rewritten.reg byte for byte.
    EXPECT_EQ(store.WriteNumber(kProductKey, u"window", u"top", 200), 0);
    EXPECT_EQ(ReadFileBytes(scratch.At("settings.reg")), ReadFileBytes(kRewritten));

    // Every number read that gave 100 now expects 200. That covers the case-variant spelling and
    // the full-path base key too, since both reach the same value.
    std::vector<ReadCase> expected(std::begin(kFixtureReads), std::end(kFixtureReads));
    for (ReadCase& c : expected) {
        if (c.type == Type::Number && c.result == 0 && c.number == 100)
            c.number = 200;
    }
    ExpectReads(store, expected.data(), expected.data() + expected.size());
}

TEST(SettingsStoreTest, WritingTheOtherTypeReplacesTheValue) {
    ScratchFolder scratch;
    SettingsStore store(scratch.At("settings.reg"));
    // Writing a number under "VALUE" replaces the string "Value" instead of adding a second entry.
    // The file keeps the first spelling, and a string read of it then gives -3.
    ASSERT_EQ(store.WriteString(kProductKey, u"", u"Value", u"text"), 0);
    ASSERT_EQ(store.WriteNumber(kProductKey, u"", u"VALUE", 5), 0);
    std::u16string text;
    uint32_t number = 0;
    EXPECT_EQ(store.ReadString(kProductKey, u"", u"Value", text), -3);
    EXPECT_EQ(store.ReadNumber(kProductKey, u"", u"Value", number), 0);
    EXPECT_EQ(number, 5u);
    EXPECT_EQ(ReadFileBytes(scratch.At("settings.reg")),
              "Windows Registry Editor Version 5.00\n\n"
              "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n"
              "\"Value\"=dword:00000005\n");
}

TEST(SettingsStoreTest, StringsRoundTrip) {
    const std::u16string_view texts[] = {
        u"\\",
        u"\"",
        u"\\\"",
        u"C:\\x\\",
        u"\"\"",
        u"[key]",
        u"=dword:00000001",
        u"tab\there",
        u"line\nbreak",
        u"crlf\r\nend",
        u" padded ",
        u"\u65E5\u672C\u8A9E",
        u"\U0001F600",
        u";not a comment",
    };
    ScratchFolder scratch;
    SettingsStore store(scratch.At("settings.reg"));
    // After each tricky text another value is written to the same key and read back. A text that
    // broke the line structure of the file would then show up as a wrong "After" value.
    for (std::u16string_view text : texts) {
        SCOPED_TRACE(Utf16ToUtf8(text));
        ASSERT_EQ(store.WriteString(kProductKey, u"Round", u"Trip", text), 0);
        ASSERT_EQ(store.WriteString(kProductKey, u"Round", u"After", u"next"), 0);
        std::u16string read;
        EXPECT_EQ(store.ReadString(kProductKey, u"Round", u"Trip", read), 0);
        EXPECT_EQ(read, text);
        EXPECT_EQ(store.ReadString(kProductKey, u"Round", u"After", read), 0);
        EXPECT_EQ(read, u"next");
    }
    // Overwriting with an empty string makes the read report 1, as for the fixture's empty value.
    ASSERT_EQ(store.WriteString(kProductKey, u"Round", u"Trip", u""), 0);
    std::u16string read;
    EXPECT_EQ(store.ReadString(kProductKey, u"Round", u"Trip", read), 1);
}

TEST(SettingsStoreTest, CurrentUserFileLocation) {
    struct Case {
        std::optional<std::string> settingsFile, configHome, home;
        std::string expected;
    };
    // An explicit QVRNX_SETTINGS_FILE wins unless it is empty. XDG_CONFIG_HOME is used only when
    // it is absolute. Otherwise the file lies under HOME/.config, with the same relative path in
    // both of those cases.
    const Case cases[] = {
        {"/t/s.reg", "/cfg", "/home/u", "/t/s.reg"},
        {std::nullopt, "/cfg", "/home/u", "/cfg/Meridax/LUMORAN/QV-RUNTALLIX_32.reg"},
        {"", "/cfg", "/home/u", "/cfg/Meridax/LUMORAN/QV-RUNTALLIX_32.reg"},
        {std::nullopt, std::nullopt, "/home/u",
         "/home/u/.config/Meridax/LUMORAN/QV-RUNTALLIX_32.reg"},
        {std::nullopt, "relative", "/home/u",
         "/home/u/.config/Meridax/LUMORAN/QV-RUNTALLIX_32.reg"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment settingsFile("QVRNX_SETTINGS_FILE", c.settingsFile);
        ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        ScopedEnvironment home("HOME", c.home);
        // The three variables are restored after each row, so rows do not leak settings into one
        // another.
        EXPECT_EQ(SettingsStore::ForCurrentUser().FilePath(), c.expected);
    }
}

}  // namespace
}  // namespace qvrnx::platform
