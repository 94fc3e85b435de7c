// ResourceLibraryTest.cpp - tests of loading message libraries built for the tests.
#include "core/platform/ResourceLibrary.h"

#include <gtest/gtest.h>

#include "tests/core/platform/PlatformTestSupport.h"

namespace qvrnx::platform {
namespace {

// The folder holding the test libraries comes from a macro set at build time.
const std::u16string kLibraryFolder = Utf8ToUtf16(QVRNX_TEST_LIBRARY_DIR);

TEST(ResourceLibraryTest, FileNameOnThisPlatform) {
    // On this platform the file name is the library name with ".so" appended.
    EXPECT_EQ(ResourceLibrary::FileName("QVK7TRC2"), "QVK7TRC2.so");
    EXPECT_EQ(ResourceLibrary::FileName("QVK7TRC1"), "QVK7TRC1.so");
}

TEST(ResourceLibraryTest, LoadsTheCatalogueText) {
    std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Load("QVTSTCAT", kLibraryFolder);
    ASSERT_NE(library, nullptr);
    // The catalogue text is compared as raw bytes, UTF-8 included: lines of a number, a tab and a
    // text, each ending in a newline.
    EXPECT_EQ(library->CatalogueText(), "20259\t/\n10404\t\xE3\x83\xAB\xE3\x83\xBC\xE3\x83\x88\n");
}

TEST(ResourceLibraryTest, GivesThePicturesItHoldsByName) {
    std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Load("QVTSTCAT", kLibraryFolder);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Picture("bitmap/1"), "<svg/>");
    // A picture name the library does not hold gives an empty string, not an error.
    EXPECT_TRUE(library->Picture("bitmap/2").empty());
}

TEST(ResourceLibraryTest, LoadsFromAFolderWithTrailingSeparator) {
    EXPECT_NE(ResourceLibrary::Load("QVTSTCAT", kLibraryFolder + u"/"), nullptr);
}

TEST(ResourceLibraryTest, MissingOrIncompleteLibrariesGiveNull) {
    // Both a library that does not exist and one that cannot be loaded in full give null rather
    // than a partial object.
    EXPECT_EQ(ResourceLibrary::Load("QVTSTNONE", kLibraryFolder), nullptr);
    EXPECT_EQ(ResourceLibrary::Load("QVTSTBAD", kLibraryFolder), nullptr);
    // The test library is not beside the test program, which is where a plain load looks.
    EXPECT_EQ(ResourceLibrary::Load("QVTSTCAT"), nullptr);
}

}  // namespace
}  // namespace qvrnx::platform
