// The uninstaller, run as the uninstall entry says: it takes away what the installer put
// there and keeps KeySet.ini, the user's bindings; while the program runs it changes
// nothing, and neither does an installer.
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/Polling.h"
#include "InstallFixture.h"
#include "KeySetFiles.h"
#include "PackageUnderTest.h"
#include "Registry.h"
#include "UserActions.h"
#include "UserFolders.h"
#include "UserRegistry.h"
#include "ui/Version.h"
#include "ui/resource.h"

namespace install {
namespace {

class UninstallTest : public InstallTest {
protected:
    void TearDown() override {
        InstallTest::TearDown();
        e2e::DeleteLogonEntries();
    }
    static bool HasUsersLogonEntry() {
        return e2e::ReadRegistryValue(HKEY_CURRENT_USER, e2e::kRunKey, e2e::kLogonValueName).has_value();
    }
};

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

// The machine's Run key refused, the installed program enters itself into the user's; the
// uninstaller takes that entry with the program.
TEST_F(UninstallTest, RemovesTheUsersLogonEntryOfTheInstalledProgram) {
    ASSERT_TRUE(Install(SetupExe()));
    {
        e2e::KeyRefusingWrites machine(HKEY_LOCAL_MACHINE, e2e::kRunKey);
        ASSERT_TRUE(machine);
        InstalledKeyrunner& keyrunner = StartFromShortcut(StartMenuShortcut());
        ASSERT_TRUE(keyrunner.window) << "no main window";
        const auto done = e2e::PressAndWaitForBox(keyrunner.process.id(), keyrunner.window,
                                                  IDC_BTN_AUTORUN, "恭喜你,添加成功");
        ASSERT_TRUE(done);
        ASSERT_TRUE(e2e::AnswerAndWait(*done, IDOK));
        keyrunner.window.SystemCommand(SC_CLOSE);
        ASSERT_TRUE(WaitUntil([&] { return !keyrunner.process.IsRunning(); }));
    }
    const std::string folder = DefaultInstallFolder();
    EXPECT_EQ(ReadUserString(e2e::kRunKey, e2e::kLogonValueName),
              "\"" + folder + "\\Keyrunner.exe\" \"" + folder + "\"");
    ASSERT_TRUE(UninstallQuietly());
    EXPECT_FALSE(HasUsersLogonEntry());
}

TEST_F(UninstallTest, KeepsAUsersLogonEntryThatStartsAnotherCopy) {
    const std::string folder = DefaultInstallFolder();
    const std::string others[] = {
        "\"C:\\Tools\\Keyrunner.exe\" \"" + folder + "\"",
        // Begins as the installed program's path does, and names another file.
        "\"" + folder + "\\Keyrunner.exe.old\" \"" + folder + "\"",
    };
    for (const std::string& other : others) {
        SCOPED_TRACE(other);
        ASSERT_TRUE(Install(SetupExe()));
        HKEY run = nullptr;
        ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, e2e::kRunKey, &run), ERROR_SUCCESS);
        RegSetValueExA(run, e2e::kLogonValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(other.c_str()),
                       static_cast<DWORD>(other.size() + 1));
        RegCloseKey(run);
        ASSERT_TRUE(UninstallQuietly());
        EXPECT_EQ(ReadUserString(e2e::kRunKey, e2e::kLogonValueName), other);
        e2e::DeleteRegistryValue(HKEY_CURRENT_USER, e2e::kRunKey, e2e::kLogonValueName);
    }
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
