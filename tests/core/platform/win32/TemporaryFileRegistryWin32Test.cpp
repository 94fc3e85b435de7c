// TemporaryFileRegistryWin32Test.cpp - what an interrupted run removes: the work files and
// siblings that exist right now, never a file that took its final name.
#include "core/platform/win32/TemporaryFileRegistry.h"

#include <gtest/gtest.h>

#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ReplacingFileWriter.h"
#include "core/platform/TemporaryFile.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::WindowsScratch;
using testsupport::WriteAll;

TEST(TemporaryFileRegistryWin32Test, AnInterruptRemovesTheTemporaryFilesOnly) {
    WindowsScratch scratch;
    std::u16string workFile;
    // Each file that should be removed is made by a different call: a unique work file here and a
    // sibling below.
    ASSERT_EQ(CreateUniqueFile(scratch.Path(), u"EXC", workFile), 0);
    std::u16string sibling;
    File open;
    ASSERT_EQ(open.CreateSiblingForWriting(scratch.At(u"OPEN.clg"), sibling), 0);
    // The sibling is closed but left on disk, so only the cleanup can remove it.
    open.Close();

    const std::u16string replaced = scratch.At(u"PAYROLL.clg");
    ReplacingFileWriter writer;
    ASSERT_EQ(writer.Begin(replaced), 0);
    ASSERT_EQ(writer.Write("done", 4), 0);
    // After Commit the sibling has taken the target's name, and the cleanup must not delete the
    // committed file.
    ASSERT_EQ(writer.Commit(), 0);
    std::u16string removedEarlier;
    ASSERT_EQ(CreateUniqueFile(scratch.Path(), u"EXC", removedEarlier), 0);
    // The work file is removed through RemoveFile, and then a file of the same name is made by
    // other means. The cleanup must leave that file, so a path removed earlier is no longer one it
    // deletes.
    ASSERT_EQ(RemoveFile(removedEarlier), 0);
    WriteAll(removedEarlier, "made again by somebody else");

    // Runs the cleanup that an interrupted run would perform.
    win32::RemoveRememberedFiles();

    EXPECT_FALSE(PathExists(workFile));
    EXPECT_FALSE(PathExists(sibling));
    EXPECT_TRUE(PathExists(replaced));
    EXPECT_TRUE(PathExists(removedEarlier));
}

}  // namespace
}  // namespace qvrnx::platform
