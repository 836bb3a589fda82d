// A silent install for the current user: the zip's files and the uninstaller in the
// user's programs folder, a Start-menu shortcut that starts the program there, and an
// uninstall entry that names it.
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/Files.h"
#include "InstallFixture.h"
#include "PackageUnderTest.h"
#include "Registry.h"
#include "UserFolders.h"
#include "UserRegistry.h"
#include "VersionResource.h"
#include "ui/Version.h"

namespace install {
namespace {

// Compared with NamesIn as a whole vector, so the order counts, and one file too many fails as one
// too few does.
const std::vector<std::string> kInstalledFiles = {
    "Keyrunner.exe", "LICENSE.txt", "README.txt", "uninstall.exe"};

class SilentInstallTest : public InstallTest {};

TEST_F(SilentInstallTest, PutsTheZipsFilesAndTheUninstallerIntoTheUsersProgramsFolder) {
    ASSERT_TRUE(Install(SetupExe()));
    const std::string folder = DefaultInstallFolder();
    EXPECT_EQ(NamesIn(folder), kInstalledFiles);
    // uninstall.exe is left out: it comes with the installer and has no counterpart among the
    // zip's files.
    for (const char* name : {"Keyrunner.exe", "README.txt", "LICENSE.txt"}) {
        const auto installed = ReadFileBytes(folder + "\\" + name);
        ASSERT_TRUE(installed) << name << " is not installed";
        EXPECT_EQ(installed, ReadFileBytes(PayloadFolder() + "\\" + name))
            << name << " differs from the zip's";
    }
    EXPECT_TRUE(HoldsTheBuiltProgram(folder));
}

TEST_F(SilentInstallTest, StartMenuShortcutStartsTheProgramInTheInstallFolder) {
    ASSERT_TRUE(Install(SetupExe()));
    EXPECT_TRUE(StartsKeyrunnerIn(StartMenuShortcut(), DefaultInstallFolder()));
    // Install was called without /DESKTOP; the next test passes it and expects both shortcuts.
    EXPECT_FALSE(FileExists(DesktopShortcut())) << "a desktop shortcut nobody asked for";
}

TEST_F(SilentInstallTest, DesktopShortcutWhenAskedFor) {
    ASSERT_TRUE(Install(SetupExe(), "", "/DESKTOP"));
    EXPECT_TRUE(StartsKeyrunnerIn(DesktopShortcut(), DefaultInstallFolder()));
    EXPECT_TRUE(StartsKeyrunnerIn(StartMenuShortcut(), DefaultInstallFolder()));
}

TEST_F(SilentInstallTest, UninstallEntryForTheCurrentUserNamesTheProgram) {
    ASSERT_TRUE(Install(SetupExe()));
    const std::string folder = DefaultInstallFolder();
    const struct {
        const char* name;
        std::string value;
    } strings[] = {
        {"DisplayName", "Keyrunner"},
        {"DisplayVersion", KEYRUNNER_VERSION_STRING},
        {"Publisher", "Keyrunner 开发组"},
        {"DisplayIcon", folder + "\\Keyrunner.exe"},
        {"InstallLocation", folder},
    };
    // One loop checks all the values, so the name goes into the message to tell which one differs.
    for (const auto& expected : strings) {
        EXPECT_EQ(ReadUserString(kUninstallKey, expected.name), expected.value)
            << expected.name;
    }
    const std::string uninstaller = folder + "\\uninstall.exe";
    const auto uninstall = ReadUserString(kUninstallKey, "UninstallString");
    ASSERT_TRUE(uninstall);
    // Compared after splitting, so that a folder with a blank in its path has to be quoted in the
    // entry to remain one argument.
    EXPECT_EQ(e2e::SplitCommandLine(*uninstall), std::vector<std::string>{uninstaller});
    const auto quiet = ReadUserString(kUninstallKey, "QuietUninstallString");
    ASSERT_TRUE(quiet);
    // The quiet command is the same program with /S as a separate argument.
    EXPECT_EQ(e2e::SplitCommandLine(*quiet), (std::vector<std::string>{uninstaller, "/S"}));
    EXPECT_EQ(ReadUserDword(kUninstallKey, "NoModify"), 1u);
    EXPECT_EQ(ReadUserDword(kUninstallKey, "NoRepair"), 1u);

    // In KiB, as the control panel shows it: what the folder holds.
    unsigned long long bytes = 0;
    for (const std::string& name : NamesIn(folder)) {
        // A file that cannot be read adds nothing to the sum.
        bytes += ReadFileBytes(folder + "\\" + name).value_or("").size();
    }
    const auto size = ReadUserDword(kUninstallKey, "EstimatedSize");
    ASSERT_TRUE(size) << "no EstimatedSize";
    // The range leaves room for rounding each file up to a full KiB. Four files of 1500 bytes make
    // 6000 bytes, or 5 KiB rounded down; rounded up one by one they make 4 times 2, or 8, which
    // lies within 5 to 9.
    EXPECT_GE(*size, bytes / 1024);
    EXPECT_LE(*size, bytes / 1024 + kInstalledFiles.size());
}

// Explorer's properties, Task Manager and the prompt before a program runs show its
// description: the uninstaller, made from the setup, calls itself the uninstaller.
TEST_F(SilentInstallTest, UninstallerAndSetupEachNameThemselvesInTheirVersionResource) {
    ASSERT_TRUE(Install(SetupExe()));
    EXPECT_EQ(FileDescriptionOf(DefaultInstallFolder() + "\\uninstall.exe"),
              std::string("Keyrunner 卸载程序"));
    EXPECT_EQ(FileDescriptionOf(SetupExe()), std::string("Keyrunner 安装程序"));
}

// What a user with a folder of his own, named in Chinese with a space, gets.
TEST_F(SilentInstallTest, GoesIntoTheFolderNamedOnTheCommandLine) {
    // Neither level of this path has been made yet, so the installer has to create the parent as
    // well as the folder itself.
    const std::string folder = m_directory.File("热键 工具\\Keyrunner");
    ASSERT_TRUE(Install(SetupExe(), folder));
    EXPECT_EQ(NamesIn(folder), kInstalledFiles);
    // The named folder has to replace the default one, not be filled in addition to it.
    EXPECT_FALSE(FolderExists(DefaultInstallFolder()));
    // The shortcut and the uninstall entry have to follow the chosen folder too, or they would
    // point to a place where nothing was installed.
    EXPECT_TRUE(StartsKeyrunnerIn(StartMenuShortcut(), folder));
    EXPECT_EQ(ReadUserString(kUninstallKey, "InstallLocation"), folder);
}

}  // namespace
}  // namespace install
