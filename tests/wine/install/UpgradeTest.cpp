// Installing over an older version: the program is replaced where the older one was, and
// the user's bindings and shortcuts stay.
#include "tests/wine/support/Files.h"
#include "InstallFixture.h"
#include "PackageUnderTest.h"
#include "tests/wine/support/Shortcut.h"
#include "UserFolders.h"
#include "UserRegistry.h"
#include "ui/Version.h"

namespace install {
namespace {

class UpgradeTest : public InstallTest {};

TEST_F(UpgradeTest, ReplacesTheProgramAndKeepsTheBindingsAndTheDesktopShortcut) {
    ASSERT_TRUE(Install(OlderSetupExe(), "", "/DESKTOP"));
    const std::string folder = DefaultInstallFolder();
    ASSERT_EQ(ReadUserString(kUninstallKey, "DisplayVersion"), OlderVersion());
    ASSERT_FALSE(HoldsTheBuiltProgram(folder)) << "the older installer must hold another program";
    BindMarkerIn(folder, "F4");
    const auto keySet = ReadFileBytes(folder + "\\KeySet.ini");
    // A desktop shortcut as an older version may have made it, without a working folder.
    ASSERT_TRUE(CreateShortcut(DesktopShortcut(), folder + "\\Keyrunner.exe"));

    ASSERT_TRUE(Install(SetupExe()));
    EXPECT_TRUE(HoldsTheBuiltProgram(folder));
    EXPECT_EQ(ReadFileBytes(folder + "\\KeySet.ini"), keySet);
    EXPECT_EQ(ReadUserString(kUninstallKey, "DisplayVersion"), KEYRUNNER_VERSION_STRING);
    // The upgrade keeps the desktop shortcut the user had, and makes it anew.
    EXPECT_TRUE(StartsKeyrunnerIn(DesktopShortcut(), folder));

    InstalledKeyrunner& keyrunner = StartFromShortcut(StartMenuShortcut());
    ASSERT_TRUE(keyrunner.window) << "no main window";
    EXPECT_EQ(keyrunner.window.ListLines(), std::vector<std::string>{MarkerLine("F4")});
}

// Without a folder on the command line the upgrade finds the older one through the
// uninstall entry; installing into the default folder would leave the bindings behind.
TEST_F(UpgradeTest, GoesWhereTheOlderOneWasInstalled) {
    const std::string folder = m_directory.File("Tools\\Keyrunner");
    ASSERT_TRUE(Install(OlderSetupExe(), folder));
    BindMarkerIn(folder, "F11");
    const auto keySet = ReadFileBytes(folder + "\\KeySet.ini");

    ASSERT_TRUE(Install(SetupExe()));
    EXPECT_FALSE(FolderExists(DefaultInstallFolder()));
    EXPECT_TRUE(HoldsTheBuiltProgram(folder));
    EXPECT_EQ(ReadFileBytes(folder + "\\KeySet.ini"), keySet);
    EXPECT_TRUE(StartsKeyrunnerIn(StartMenuShortcut(), folder));
    EXPECT_EQ(ReadUserString(kUninstallKey, "InstallLocation"), folder);
}

}  // namespace
}  // namespace install
