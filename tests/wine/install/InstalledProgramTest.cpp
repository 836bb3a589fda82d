// The installed program started as the user starts it, through the Start-menu shortcut:
// it runs in the install folder, so it loads the KeySet.ini there, and the saved hotkey
// opens the bound file.
#include "InstallFixture.h"
#include "OtherProgram.h"
#include "PackageUnderTest.h"
#include "tests/wine/support/UserInput.h"

namespace install {
namespace {

struct FolderCase {
    const char* label;
    // Under the test's own directory; the default folder when empty.
    const char* ownFolder;
    const char* keyName;
    WORD key;
};

class InstalledProgramTest : public InstallTest,
                             public ::testing::WithParamInterface<FolderCase> {
protected:
    std::string Folder() const {
        return *GetParam().ownFolder ? m_directory.File(GetParam().ownFolder)
                                     : DefaultInstallFolder();
    }
};

TEST_P(InstalledProgramTest, StartedByItsShortcutItLoadsTheKeySetThereAndTheHotKeyOpensTheFile) {
    const FolderCase& param = GetParam();
    const std::string folder = Folder();
    ASSERT_TRUE(Install(SetupExe(), *param.ownFolder ? folder : ""));
    const std::string marker = BindMarkerIn(folder, param.keyName);

    InstalledKeyrunner& keyrunner = StartFromShortcut(StartMenuShortcut());
    ASSERT_TRUE(keyrunner.window) << "no main window";
    EXPECT_EQ(keyrunner.window.ListLines(), std::vector<std::string>{MarkerLine(param.keyName)})
        << "the program did not load " << folder << "\\KeySet.ini";

    e2e::OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(param.key, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "Ctrl+" << param.keyName << " did not start " << marker;
    EXPECT_TRUE(keyrunner.process.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, InstalledProgramTest,
    ::testing::Values(FolderCase{"Default", "", "F7", VK_F7},
                      FolderCase{"ChineseWithSpace", "热键 工具\\Keyrunner", "F9", VK_F9}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.label; });

}  // namespace
}  // namespace install
