// ResourceLibraryWin32Test.cpp - message libraries as DLLs loaded by full path.
#include "core/platform/ResourceLibrary.h"

#include <gtest/gtest.h>

#include "tests/core/platform/PlatformTestSupport.h"

namespace qvrnx::platform {
namespace {

// The folder of the test libraries comes from the build as a UTF-8 macro and is converted to the
// UTF-16 form that Load takes.
const std::u16string kLibraryFolder = Utf8ToUtf16(QVRNX_TEST_LIBRARY_DIR);

TEST(ResourceLibraryWin32Test, FileNamesEndInDll) {
    EXPECT_EQ(ResourceLibrary::FileName("QVK7TRC2"), "QVK7TRC2.dll");
    EXPECT_EQ(ResourceLibrary::FileName("QVK7TRC3"), "QVK7TRC3.dll");
}

TEST(ResourceLibraryWin32Test, LoadsTheCatalogueText) {
    // Load is tried with and without a trailing backslash on the folder. Both must find the
    // library and give the same text.
    for (const std::u16string& folder : {kLibraryFolder, kLibraryFolder + u"\\"}) {
        std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Load("QVTSTCAT", folder);
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->CatalogueText(),
                  "20259\t/\n10404\t\xE3\x83\xAB\xE3\x83\xBC\xE3\x83\x88\n");
    }
}

TEST(ResourceLibraryWin32Test, PicturesByName) {
    std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Load("QVTSTCAT", kLibraryFolder);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Picture("bitmap/1"), "<svg/>");
    // A picture name that the library lacks gives an empty string, not a failure.
    EXPECT_EQ(library->Picture("bitmap/2"), "");
}

TEST(ResourceLibraryWin32Test, MissingOrIncompleteLibrariesGiveNull) {
    // One name has no file in the folder, and the other does not load as a complete library; both
    // give null.
    EXPECT_EQ(ResourceLibrary::Load("QVTSTNONE", kLibraryFolder), nullptr);
    EXPECT_EQ(ResourceLibrary::Load("QVTSTBAD", kLibraryFolder), nullptr);
    // Only the program's own folder is searched, not the system's folders or the current one.
    EXPECT_EQ(ResourceLibrary::Load("QVTSTCAT"), nullptr);
    // Without a folder, even a name that a system folder holds is not found.
    EXPECT_EQ(ResourceLibrary::Load("kernel32"), nullptr);
}

}  // namespace
}  // namespace qvrnx::platform
