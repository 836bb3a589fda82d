// "设置成开机启动": the logon start entry names the running program and the directory it
// was started in, and a start the way the entry says finds the key set saved there. Where
// the machine's Run key refuses the write, as Windows' does for a standard user, the entry
// goes to the user's.
#include <optional>

#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "Registry.h"
#include "TestPrograms.h"
#include "UserActions.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WideText.h"
#include "ui/resource.h"

namespace e2e {
namespace {

constexpr const char* kAdded = "恭喜你,添加成功";
constexpr const char* kRefused = "添加失败，可能是权限问题！";

class LogonEntryTest : public KeyrunnerTest {
protected:
    void SetUp() override { DeleteLogonEntries(); }
    void TearDown() override {
        KeyrunnerTest::TearDown();
        DeleteLogonEntries();
    }

    // Clicks the button in a copy started in `directory`, waits for the box with `text`,
    // answers it and ends the copy.
    void ClickAutoRunIn(const std::string& directory, const std::string& text) {
        RunningKeyrunner& keyrunner = StartKeyrunner(directory);
        ASSERT_TRUE(keyrunner.window) << "no main window";
        const auto done =
            PressAndWaitForBox(keyrunner.process.id(), keyrunner.window, IDC_BTN_AUTORUN, text);
        ASSERT_TRUE(done) << "no box \"" << text << "\" after 设置成开机启动";
        EXPECT_EQ(done->caption, "Keyrunner");
        EXPECT_TRUE(AnswerAndWait(*done, IDOK));
        keyrunner.window.SystemCommand(SC_CLOSE);
        EXPECT_TRUE(keyrunner.process.WaitForExit());
    }

    // The value's data as the program writes it, in UTF-16: the quoted program, then the
    // quoted directory, and the terminating zero.
    static std::wstring EntryFor(const std::string& directory) {
        std::wstring expected = L"\"";
        expected.append(WideFromAnsi(KeyrunnerExe())).append(L"\" \"");
        expected.append(WideFromAnsi(directory)).append(L"\"");
        expected.push_back(L'\0');
        return expected;
    }

    // Started as Windows starts the entry at logon (its command line, from another
    // directory), the program shows the key set of `marker`'s binding to F5, and Ctrl+F5
    // runs it.
    void ExpectLogonStartWorks(const RegistryString& value, const std::string& marker) {
        TemporaryFolder logonDirectory;
        const std::wstring commandLine(value.units.c_str());
        AppProcess started = AppProcess::FromCommandLine(commandLine, WideFromAnsi(logonDirectory.path()));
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

    struct DirectoryWithKeySet {
        std::string path;
        std::string marker;
    };
    // A directory with blanks and characters of the code page, which must survive the
    // quoting, holding a key set that binds F5 to a marker program.
    DirectoryWithKeySet MakeDirectoryWithKeySet() {
        const std::string directory = m_directory.File("我的 热键");
        if (!CreateDirectoryA(directory.c_str(), nullptr)) ADD_FAILURE() << "cannot make " << directory;
        const std::string marker = InstallMarker("marker.exe");
        if (!WriteFileBytes(directory + "\\KeySet.ini", OneBindingKeySet("F5", marker, "marker.exe")))
            ADD_FAILURE() << "cannot write the key set";
        return {directory, marker};
    }
};

TEST_F(LogonEntryTest, EntryNamesTheProgramAndItsDirectoryAndStartsWithTheSavedKeySet) {
    const auto [directory, marker] = MakeDirectoryWithKeySet();
    ClickAutoRunIn(directory, kAdded);
    const auto value = ReadRegistryValue(HKEY_LOCAL_MACHINE, kRunKey, kLogonValueName);
    ASSERT_TRUE(value) << "no value " << kLogonValueName << " under HKLM\\" << kRunKey;
    EXPECT_EQ(value->type, static_cast<unsigned long>(REG_SZ));
    EXPECT_EQ(value->units, EntryFor(directory));
    EXPECT_FALSE(ReadRegistryValue(HKEY_CURRENT_USER, kRunKey, kLogonValueName));
    ExpectLogonStartWorks(*value, marker);
}

// Wine lets everyone write HKEY_LOCAL_MACHINE; the key's security makes it refuse here as
// Windows refuses a program started normally.
TEST_F(LogonEntryTest, RefusedForTheMachineTheEntryGoesToTheUserAndStartsWithTheSavedKeySet) {
    const auto [directory, marker] = MakeDirectoryWithKeySet();
    {
        KeyRefusingWrites machine(HKEY_LOCAL_MACHINE, kRunKey);
        ASSERT_TRUE(machine);
        ClickAutoRunIn(directory, kAdded);
    }
    EXPECT_FALSE(ReadRegistryValue(HKEY_LOCAL_MACHINE, kRunKey, kLogonValueName));
    const auto value = ReadRegistryValue(HKEY_CURRENT_USER, kRunKey, kLogonValueName);
    ASSERT_TRUE(value) << "no value " << kLogonValueName << " under HKCU\\" << kRunKey;
    EXPECT_EQ(value->type, static_cast<unsigned long>(REG_SZ));
    EXPECT_EQ(value->units, EntryFor(directory));
    ExpectLogonStartWorks(*value, marker);
}

TEST_F(LogonEntryTest, RefusedForTheMachineAndTheUserNothingIsWritten) {
    {
        KeyRefusingWrites machine(HKEY_LOCAL_MACHINE, kRunKey);
        KeyRefusingWrites user(HKEY_CURRENT_USER, kRunKey);
        ASSERT_TRUE(machine);
        ASSERT_TRUE(user);
        ClickAutoRunIn(m_directory.path(), kRefused);
    }
    EXPECT_FALSE(ReadRegistryValue(HKEY_LOCAL_MACHINE, kRunKey, kLogonValueName));
    EXPECT_FALSE(ReadRegistryValue(HKEY_CURRENT_USER, kRunKey, kLogonValueName));
}

// Task Manager's "Startup apps" turns an entry off by a value of its name under the
// StartupApproved key of its Run key. Pressing the button is the user asking for the start
// at logon: the switch of the entry written is taken away, no other, and nothing is done
// about it at start. The prefixes here are 32-bit, as 32-bit Windows: HKLM's entry has its
// switch under StartupApproved\Run (on 64-bit Windows a 32-bit program's has Run32 in the
// 64-bit view: the host tests show that row).
class StartupSwitchTest : public LogonEntryTest {
protected:
    void SetUp() override {
        LogonEntryTest::SetUp();
        DeleteSwitches();
    }
    void TearDown() override {
        LogonEntryTest::TearDown();
        DeleteSwitches();
    }
    static void DeleteSwitches() {
        for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) RegDeleteKeyA(root, kStartupSwitchKey);
    }
    // Keyrunner and another entry turned off under both roots, as Task Manager leaves them.
    static void SwitchEverythingOff() {
        for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
            for (const char* name : {kLogonValueName, "Other"})
                ASSERT_TRUE(WriteRegistryBytes(root, kStartupSwitchKey, name, kOff));
        }
    }
    // Every switch as SwitchEverythingOff left it, but Keyrunner's under `turnedOn`.
    static void ExpectSwitchesAsLeft(HKEY turnedOn) {
        for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
            SCOPED_TRACE(root == HKEY_LOCAL_MACHINE ? "HKLM" : "HKCU");
            EXPECT_EQ(ReadRegistryBytes(root, kStartupSwitchKey, "Other"), kOff)
                << "another entry's switch was touched";
            if (root == turnedOn) {
                EXPECT_FALSE(ReadRegistryBytes(root, kStartupSwitchKey, kLogonValueName))
                    << "the entry written is still turned off";
            } else {
                EXPECT_EQ(ReadRegistryBytes(root, kStartupSwitchKey, kLogonValueName), kOff)
                    << "the switch of another Run key was touched";
            }
        }
    }

    // As Task Manager writes "off": 03, then a time stamp.
    static inline const std::vector<BYTE> kOff{0x03, 0, 0, 0, 0x9A, 0x4C, 0x2E, 0x81, 0x12, 0x5F, 0xDB, 0x01};
};

TEST_F(StartupSwitchTest, TheButtonTurnsOnTheEntryItWritesAndNoOther) {
    const struct {
        const char* what;
        bool machineRunRefused;
        HKEY turnedOn;
    } cases[] = {{"for every user", false, HKEY_LOCAL_MACHINE}, {"for this user", true, HKEY_CURRENT_USER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SwitchEverythingOff();
        // A start and an end leave the user's choice as it is.
        {
            RunningKeyrunner& keyrunner = StartKeyrunner();
            ASSERT_TRUE(keyrunner.window) << "no main window";
            keyrunner.window.SystemCommand(SC_CLOSE);
            ASSERT_TRUE(keyrunner.process.WaitForExit());
        }
        ExpectSwitchesAsLeft(nullptr);
        {
            std::optional<KeyRefusingWrites> machine;
            if (c.machineRunRefused) machine.emplace(HKEY_LOCAL_MACHINE, kRunKey);
            ClickAutoRunIn(m_directory.path(), kAdded);
        }
        EXPECT_TRUE(ReadRegistryValue(c.turnedOn, kRunKey, kLogonValueName));
        ExpectSwitchesAsLeft(c.turnedOn);
        DeleteLogonEntries();
    }
}

// An entry left off would not start at logon: success would be shown for a failure.
TEST_F(StartupSwitchTest, ASwitchThatCannotBeTakenAwayIsAFailure) {
    SwitchEverythingOff();
    {
        KeyRefusingWrites switches(HKEY_LOCAL_MACHINE, kStartupSwitchKey);
        ASSERT_TRUE(switches);
        ClickAutoRunIn(m_directory.path(), kRefused);
    }
    ExpectSwitchesAsLeft(nullptr);
}

// Makes a folder under `base` (made too) whose path makes the entry's command exactly that
// many characters long: the path's characters are counted, not its bytes. Empty when the
// base is too long for it.
std::string FolderMakingACommandOf(const std::string& base, size_t characters) {
    const size_t quotedProgramAndBlank = WideFromAnsi(KeyrunnerExe()).size() + 3;
    const size_t wanted = characters - quotedProgramAndBlank - 2;
    std::string folder = base;
    CreateDirectoryA(folder.c_str(), nullptr);
    size_t length = WideFromAnsi(folder).size();
    while (length + 1 < wanted) {
        // "\" and a name of at most 100 characters, leaving no remainder of one.
        size_t name = std::min<size_t>(100, wanted - length - 1);
        if (wanted - length - 1 - name == 1) --name;
        folder += '\\';
        folder.append(name, 'k');
        CreateDirectoryA(folder.c_str(), nullptr);
        length += 1 + name;
    }
    return length == wanted ? folder : std::string();
}

TEST_F(LogonEntryTest, ACommandOfMoreThan260CharactersIsRefusedAndNothingWritten) {
    const struct {
        size_t characters;
        bool written;
    } cases[] = {{260, true}, {261, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        const std::string folder =
            FolderMakingACommandOf(m_directory.File(std::to_string(c.characters)), c.characters);
        ASSERT_FALSE(folder.empty());
        const std::wstring entry = EntryFor(folder);
        ASSERT_EQ(entry.size(), c.characters + 1) << AnsiFromWide(entry);
        ClickAutoRunIn(folder, c.written ? kAdded : kRefused);
        const auto value = ReadRegistryValue(HKEY_LOCAL_MACHINE, kRunKey, kLogonValueName);
        if (c.written) {
            ASSERT_TRUE(value);
            EXPECT_EQ(value->units, entry);
        } else {
            EXPECT_FALSE(value);
        }
        EXPECT_FALSE(ReadRegistryValue(HKEY_CURRENT_USER, kRunKey, kLogonValueName));
        DeleteLogonEntries();
    }
}

TEST_F(LogonEntryTest, ADriveRootParsesBackToTheRoot) {
    char windowsDirectory[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryA(windowsDirectory, MAX_PATH), 2u);
    const std::string root = std::string(windowsDirectory, 2) + "\\";

    ClickAutoRunIn(root, kAdded);
    const auto value = ReadRegistryValue(HKEY_LOCAL_MACHINE, kRunKey, kLogonValueName);
    ASSERT_TRUE(value);
    EXPECT_EQ(SplitCommandLine(value->units.c_str()),
              (std::vector<std::wstring>{WideFromAnsi(KeyrunnerExe()), WideFromAnsi(root)}));
}

}  // namespace
}  // namespace e2e
