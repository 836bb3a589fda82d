// The uninstaller, run as the uninstall entry says: it takes away what the installer put
// there and keeps KeySet.ini, the user's bindings; while the program runs it changes
// nothing, and neither does an installer.
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/Files.h"
#include "InstallFixture.h"
#include "KeySetFiles.h"
#include "PackageUnderTest.h"
#include "UserFolders.h"
#include "UserRegistry.h"
#include "ui/Version.h"

namespace install {
namespace {

class UninstallTest : public InstallTest {};

TEST_F(UninstallTest, KeepsTheKeySetAndRemovesEverythingElse) {
    ASSERT_TRUE(Install(SetupExe(), "", "/DESKTOP"));
    const std::string folder = DefaultInstallFolder();
    const std::string keySet = e2e::OneBindingKeySet("F3", "C:\\工具\\记事本.lnk", "记事本.lnk");
    ASSERT_TRUE(WriteFileBytes(folder + "\\KeySet.ini", keySet));

    ASSERT_TRUE(UninstallQuietly());
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"KeySet.ini"});
    EXPECT_EQ(ReadFileBytes(folder + "\\KeySet.ini"), keySet);
    EXPECT_FALSE(FileExists(StartMenuShortcut()));
    EXPECT_FALSE(FileExists(DesktopShortcut()));
    EXPECT_FALSE(UserKeyExists(kUninstallKey));
}

TEST_F(UninstallTest, WithoutAKeySetLeavesNoFolder) {
    ASSERT_TRUE(Install(SetupExe()));
    ASSERT_TRUE(UninstallQuietly());
    EXPECT_FALSE(FolderExists(DefaultInstallFolder()));
    EXPECT_FALSE(FileExists(StartMenuShortcut()));
    EXPECT_FALSE(UserKeyExists(kUninstallKey));
}

// A running program's file cannot be replaced or deleted; the setup programs stop before
// they change anything, instead of leaving an entry without a program or the reverse.
TEST_F(UninstallTest, WhileTheProgramRunsNeitherUninstallerNorInstallerChangesAnything) {
    ASSERT_TRUE(Install(SetupExe()));
    const std::string folder = DefaultInstallFolder();
    const auto entriesBefore = NamesIn(folder);
    InstalledKeyrunner& keyrunner = StartFromShortcut(StartMenuShortcut());
    ASSERT_TRUE(keyrunner.window) << "no main window";

    ASSERT_TRUE(UninstallQuietly());
    EXPECT_EQ(NamesIn(folder), entriesBefore);
    EXPECT_TRUE(FileExists(StartMenuShortcut()));
    EXPECT_TRUE(UserKeyExists(kUninstallKey));

    const auto status = InstallSilently(OlderSetupExe());
    ASSERT_TRUE(status) << "the older installer did not run to the end";
    EXPECT_NE(*status, 0u) << "the installer reported success over a running program";
    EXPECT_TRUE(HoldsTheBuiltProgram(folder));
    EXPECT_EQ(ReadUserString(kUninstallKey, "DisplayVersion"), KEYRUNNER_VERSION_STRING);

    keyrunner.process.Terminate();
    ASSERT_TRUE(UninstallQuietly());
    EXPECT_FALSE(FolderExists(folder));
    EXPECT_FALSE(UserKeyExists(kUninstallKey));
}

}  // namespace
}  // namespace install
