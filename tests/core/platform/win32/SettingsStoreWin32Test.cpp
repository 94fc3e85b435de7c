// SettingsStoreWin32Test.cpp - the settings store on the real registry: the results of the four
// operations, the types they store and read, below a key of the test's own.
#include "core/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::ScratchKey;

// Copies the UTF-16 units as raw bytes, two per unit in memory order (low byte first on Windows),
// and optionally appends a two-byte zero. For example, u"A" with its terminator gives 41 00 00 00.
// It is used both to store REG_SZ data and to build the expected stored bytes.
std::string Utf16Bytes(std::u16string_view text, bool terminated) {
    std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    if (terminated) {
        bytes.append(2, '\0');
    }
    return bytes;
}

class SettingsStoreWin32Test : public ::testing::Test {
  protected:
    void SetString(std::u16string_view name, std::u16string_view text, bool terminated = true) {
        const std::string bytes = Utf16Bytes(text, terminated);
        // The size passed is the byte count, so an unterminated value stores exactly the text's
        // bytes and nothing more.
        key_.Set(u"", name, REG_SZ, bytes.data(), static_cast<DWORD>(bytes.size()));
    }
    void SetNumber(std::u16string_view name, DWORD value) {
        key_.Set(u"", name, REG_DWORD, &value, sizeof value);
    }

    ScratchKey key_;
    // The store reads and writes below HKEY_CURRENT_USER, the same root under which key_ makes its
    // scratch key.
    SettingsStore store_ = SettingsStore::ForCurrentUser();
};

TEST_F(SettingsStoreWin32Test, ReadStringResults) {
    SetString(u"Folder", u"C:\\cobol");
    SetString(u"Empty", u"");
    // A value of 259 characters is read whole, while one of 260 reports kSettingsBufferTooSmall,
    // so the read limit lies between them.
    SetString(u"Longest", std::u16string(259, u'x'));
    SetString(u"TooLong", std::u16string(260, u'x'));
    // Stored without its terminating zero, yet the table expects it to read back whole.
    SetString(u"Unterminated", u"C:\\run", false);
    SetNumber(u"Number", 1);
    const DWORD binary = 1;
    key_.Set(u"", u"Binary", REG_BINARY, &binary, sizeof binary);

    struct Case {
        std::u16string_view subKey;
        std::u16string_view name;
        int result;
        std::u16string_view value;
    };
    const std::u16string longest(259, u'x');
    // Value names match regardless of case, and an empty string gives kSettingsEmpty. A DWORD or
    // binary value counts as no string value, and a missing subkey gives kSettingsNoKey rather
    // than kSettingsNoValue. Every result other than kSettingsRead leaves the caller's string
    // unchanged.
    const Case cases[] = {
        {u"", u"Folder", kSettingsRead, u"C:\\cobol"},
        {u"", u"folder", kSettingsRead, u"C:\\cobol"},
        {u"", u"Empty", kSettingsEmpty, u"before"},
        {u"", u"Longest", kSettingsRead, longest},
        {u"", u"TooLong", kSettingsBufferTooSmall, u"before"},
        {u"", u"Unterminated", kSettingsRead, u"C:\\run"},
        {u"", u"Number", kSettingsNoValue, u"before"},
        {u"", u"Binary", kSettingsNoValue, u"before"},
        {u"", u"Missing", kSettingsNoValue, u"before"},
        {u"Window", u"Folder", kSettingsNoKey, u"before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.name));
        // Starting each case from a known value shows which results write the output and which
        // leave it alone.
        std::u16string value = u"before";
        EXPECT_EQ(store_.ReadString(key_.Path(), c.subKey, c.name, value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(SettingsStoreWin32Test, ReadNumberResults) {
    SetNumber(u"UseCopyWord", 1);
    // The largest DWORD must come back unchanged through the uint32_t.
    SetNumber(u"Top", 0xFFFFFFFF);
    SetString(u"Text", u"1");
    const unsigned long long wide = 1;
    // A REG_QWORD is not read as a number even though its value fits in 32 bits.
    key_.Set(u"", u"Wide", REG_QWORD, &wide, sizeof wide);

    struct Case {
        std::u16string_view name;
        int result;
        uint32_t value;
    };
    const Case cases[] = {
        {u"UseCopyWord", kSettingsRead, 1}, {u"Top", kSettingsRead, 0xFFFFFFFF},
        {u"Text", kSettingsNoValue, 7},     {u"Wide", kSettingsNoValue, 7},
        {u"Missing", kSettingsNoValue, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.name));
        uint32_t value = 7;
        EXPECT_EQ(store_.ReadNumber(key_.Path(), u"", c.name, value), c.result);
        EXPECT_EQ(value, c.value);
    }
    uint32_t value = 7;
    // A missing subkey is told apart from a missing value here as well.
    EXPECT_EQ(store_.ReadNumber(key_.Path(), u"Window", u"Top", value), kSettingsNoKey);
}

// Strings go in as REG_SZ with their terminating zero, numbers as REG_DWORD; a missing key is
// made on the way.
TEST_F(SettingsStoreWin32Test, WritesStoreRegistryTypes) {
    ASSERT_EQ(store_.WriteString(key_.Path(), u"", u"CurrentFolder", u"C:\\\u65E5\u672C"), 0);
    // The subkey is given with a leading backslash and does not exist yet. The write creates it,
    // and the reads below find it as plain "Window".
    ASSERT_EQ(store_.WriteNumber(key_.Path(), u"\\Window", u"Top", 100), 0);

    DWORD type = 0;
    std::string data;
    ASSERT_TRUE(key_.Get(u"", u"CurrentFolder", type, data));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(data, Utf16Bytes(u"C:\\\u65E5\u672C", true));
    ASSERT_TRUE(key_.Get(u"Window", u"Top", type, data));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    // 100 is 0x64, stored as four bytes with the low byte first.
    EXPECT_EQ(data, std::string("\x64\0\0\0", 4));

    std::u16string text;
    EXPECT_EQ(store_.ReadString(key_.Path(), u"", u"CurrentFolder", text), kSettingsRead);
    EXPECT_EQ(text, u"C:\\\u65E5\u672C");
    uint32_t number = 0;
    // A base path with a trailing backslash still reaches the same key.
    EXPECT_EQ(store_.ReadNumber(key_.Path() + u"\\", u"Window", u"Top", number), kSettingsRead);
    EXPECT_EQ(number, 100u);
}

TEST_F(SettingsStoreWin32Test, AnUnknownRootFailsEveryOperation) {
    // A root name the store does not know makes both reads give kSettingsFailure and both writes
    // -1, whatever key is asked for.
    SettingsStore store("HKEY_NOWHERE");
    std::u16string text;
    uint32_t number = 0;
    EXPECT_EQ(store.ReadString(key_.Path(), u"", u"A", text), kSettingsFailure);
    EXPECT_EQ(store.ReadNumber(key_.Path(), u"", u"A", number), kSettingsFailure);
    EXPECT_EQ(store.WriteString(key_.Path(), u"", u"A", u"x"), -1);
    EXPECT_EQ(store.WriteNumber(key_.Path(), u"", u"A", 1), -1);
    EXPECT_EQ(SettingsStore::ForCurrentUser().Location(), "HKEY_CURRENT_USER");
}

}  // namespace
}  // namespace qvrnx::platform
