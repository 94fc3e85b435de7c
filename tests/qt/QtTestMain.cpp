// QtTestMain.cpp - main() of the Qt test programs: a QApplication on the offscreen platform in a
// scratch home, runtime and temporary folder (never the real ones), with the resource library
// QVK7TRC1 loaded in English.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/messages/InstalledCatalogue.h"
#include "core/platform/Language.h"
#include "tests/qt/QtTestSupport.h"
#include "viewer/ResourceChain.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A folder of this process for every place a program may write to on its own.
    char pattern[] = "/tmp/qvrnx-qt-XXXXXX";
    const char* scratch = mkdtemp(pattern);
    if (scratch == nullptr)
        return 2;
    const std::filesystem::path root(scratch);
    for (const char* folder : {"home", "config", "runtime", "tmp", "documents"})
        std::filesystem::create_directories(root / folder);
    std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("TMPDIR", (root / "tmp").c_str(), 1);
    setenv("TEMP", (root / "tmp").c_str(), 1);
    setenv("QVRNX_SETTINGS_FILE", (root / "config" / "settings.reg").c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANG");
    unsetenv("LC_MESSAGES");
    unsetenv("LC_TIME");

    int result = 0;
    {
        QApplication application(argc, argv);
        qvrnx::qttest::LoadResources(qvrnx::platform::kLanguageEnglishUs);
        result = RUN_ALL_TESTS();
        qvrnx::ResourceChain::Unload();
        qvrnx::InstallCatalogue(nullptr);
    }
    std::filesystem::remove_all(root);
    return result;
}
