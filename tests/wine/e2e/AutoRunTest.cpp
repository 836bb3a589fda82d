// "设置成开机启动": the logon start entry names the running program and the directory it
// was started in, and a start the way the entry says finds the key set saved there.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "Registry.h"
#include "TestPrograms.h"
#include "UserActions.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

constexpr const char* kValueName = "Keyrunner";

class AutoRunTest : public KeyrunnerTest {
protected:
    void SetUp() override { DeleteMachineValue(kRunKey, kValueName); }
    void TearDown() override {
        KeyrunnerTest::TearDown();
        DeleteMachineValue(kRunKey, kValueName);
    }

    // Clicks the button in a copy started in `directory`, answers the box, ends the copy
    // and gives the value written.
    std::optional<RegistryString> EnterLogonStart(const std::string& directory) {
        RunningKeyrunner& keyrunner = StartKeyrunner(directory);
        if (!keyrunner.window) {
            ADD_FAILURE() << "no main window";
            return std::nullopt;
        }
        const auto done = PressAndWaitForBox(keyrunner.process.id(), keyrunner.window,
                                             IDC_BTN_AUTORUN, "恭喜你,添加成功");
        if (!done) {
            ADD_FAILURE() << "no success box after 设置成开机启动";
            return std::nullopt;
        }
        EXPECT_EQ(done->caption, "Keyrunner");
        EXPECT_TRUE(AnswerAndWait(*done, IDOK));
        keyrunner.window.SystemCommand(SC_CLOSE);
        EXPECT_TRUE(keyrunner.process.WaitForExit());
        return ReadMachineValue(kRunKey, kValueName);
    }
};

TEST_F(AutoRunTest, EntryNamesTheProgramAndItsDirectoryAndStartsWithTheSavedKeySet) {
    // Blanks and code page 936 characters in the directory, which must survive the quoting.
    const std::string directory = m_directory.File("我的 热键");
    ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
    const std::string marker = InstallMarker("marker.exe");
    ASSERT_TRUE(WriteFileBytes(directory + "\\KeySet.ini",
                               OneBindingKeySet("F5", marker, "marker.exe")));

    const auto value = EnterLogonStart(directory);
    ASSERT_TRUE(value) << "no value " << kValueName << " under HKLM\\" << kRunKey;
    EXPECT_EQ(value->type, static_cast<unsigned long>(REG_SZ));
    std::string expected = "\"";
    expected.append(KeyrunnerExe()).append("\" \"").append(directory).append("\"");
    expected.push_back('\0');   // REG_SZ data with its terminating zero
    EXPECT_EQ(value->bytes, expected);

    // The start at logon: the entry's command line, from another directory.
    TemporaryFolder logonDirectory;
    const std::string commandLine(value->bytes.c_str());
    AppProcess started = AppProcess::FromCommandLine(commandLine, logonDirectory.path());
    MainWindow window = MainWindow::WaitFor(started.id());
    ASSERT_TRUE(window) << "no main window when started as the entry says";
    EXPECT_EQ(window.ListLines(), std::vector<std::string>{"文件：marker.exe   热键：F5"});

    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "the hotkey of the saved key set did not work";
    window.SystemCommand(SC_CLOSE);
    EXPECT_TRUE(started.WaitForExit());
    EXPECT_FALSE(FileExists(logonDirectory.File("KeySet.ini")));
}

TEST_F(AutoRunTest, ADriveRootParsesBackToTheRoot) {
    char windowsDirectory[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryA(windowsDirectory, MAX_PATH), 2u);
    const std::string root = std::string(windowsDirectory, 2) + "\\";

    const auto value = EnterLogonStart(root);
    ASSERT_TRUE(value);
    EXPECT_EQ(SplitCommandLine(value->bytes.c_str()),
              (std::vector<std::string>{KeyrunnerExe(), root}));
}

}  // namespace
}  // namespace e2e
