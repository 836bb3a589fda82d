// Keyrunner in a folder whose name code page 936 cannot hold ("한글", "emoji😀"). The
// program's own path, its start folder, the key set file and the logon entry are UTF-16,
// so it loads its bindings there, their hotkeys open their files, saves go there, and the
// logon entry, read back with RegQueryValueExW, starts it there again.
//
// Wine names files in the character set of the Unix locale: under LC_ALL=zh_CN.GBK no such
// folder can be made, and these tests say so and are skipped. scripts/test runs them
// under LC_ALL=zh_CN.UTF-8, which gives code page 936 with UTF-8 file names. On Windows
// the folder can always be made.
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

class OwnFolderTest : public KeyrunnerTest, public testing::WithParamInterface<const wchar_t*> {
protected:
    void SetUp() override {
        DeleteLogonEntries();
        ASSERT_EQ(GetACP(), 936u);
        ASSERT_TRUE(AnsiCannotHold(GetParam())) << "code page 936 holds the name: the test proves nothing";
        m_folder = WideFromAnsi(m_directory.path()) + L"\\" + GetParam();
        if (!CreateDirectoryW(m_folder.c_str(), nullptr))
            GTEST_SKIP() << "Wine cannot name the folder in this locale (error " << GetLastError()
                         << "): run under LC_ALL=zh_CN.UTF-8";
        m_exe = m_folder + L"\\Keyrunner.exe";
        ASSERT_TRUE(CopyFileW(WideFromAnsi(KeyrunnerExe()).c_str(), m_exe.c_str(), FALSE));
    }
    void TearDown() override {
        KeyrunnerTest::TearDown();
        DeleteLogonEntries();
    }

    std::wstring KeySetInFolder() const { return m_folder + L"\\KeySet.ini"; }

    std::wstring m_folder;
    std::wstring m_exe;
};

TEST_P(OwnFolderTest, LoadsOpensSavesAndStartsAtLogonThere) {
    // The bound files lie where code page 936 names them, as the key set file needs.
    const std::string marker5 = InstallMarker("marker5.exe");
    const std::string marker6 = InstallMarker("marker6.exe");
    const std::string keySet = KeySetOf({{"F5", marker5, "marker5.exe"}, {"F6", marker6, "marker6.exe"}});
    ASSERT_TRUE(WriteFileBytes(KeySetInFolder(), keySet));

    RunningKeyrunner& keyrunner = Track(AppProcess(m_exe, m_folder));
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    EXPECT_EQ(keyrunner.window.ListLines(),
              (std::vector<std::string>{"文件：marker5.exe   热键：F5", "文件：marker6.exe   热键：F6"}))
        << "the bindings of the folder's key set are not loaded";

    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker5, 1)) << "Ctrl+F5 did not open its file";

    // A deletion saves into the folder's file.
    ASSERT_TRUE(DeleteLine(id, keyrunner.window, 1));
    const auto saved = WaitForMessageBox(id, "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "no success box after the deletion";
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    const std::string afterDeletion = WithKeySetCount(keySet, 1);
    EXPECT_EQ(ReadFileBytes(KeySetInFolder()), afterDeletion);

    const auto added = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_AUTORUN, "恭喜你,添加成功");
    ASSERT_TRUE(added);
    ASSERT_TRUE(AnswerAndWait(*added, IDOK));
    const auto value = ReadRegistryValue(HKEY_LOCAL_MACHINE, kRunKey, kLogonValueName);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, static_cast<unsigned long>(REG_SZ));
    EXPECT_EQ(value->units, L"\"" + m_exe + L"\" \"" + m_folder + L"\"" + std::wstring(1, L'\0'))
        << AnsiFromWide(value->units);
    keyrunner.window.SystemCommand(SC_CLOSE);
    ASSERT_TRUE(keyrunner.process.WaitForExit());

    // The start at logon: the entry's command line, from another directory.
    TemporaryFolder logonDirectory;
    RunningKeyrunner& started =
        Track(AppProcess::FromCommandLine(value->units.c_str(), WideFromAnsi(logonDirectory.path())));
    ASSERT_TRUE(started.window) << "no main window when started as the entry says";
    EXPECT_EQ(started.window.ListLines(), std::vector<std::string>{"文件：marker5.exe   热键：F5"});
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker5, 2)) << "the hotkey of the folder's key set did not work";
    started.window.SystemCommand(SC_CLOSE);
    EXPECT_TRUE(started.process.WaitForExit());
    EXPECT_TRUE(logonDirectory.Names().empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, OwnFolderTest, testing::Values(L"한글", L"emoji😀"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             return info.index == 0 ? std::string("Hangul") : std::string("Emoji");
                         });

}  // namespace
}  // namespace e2e
