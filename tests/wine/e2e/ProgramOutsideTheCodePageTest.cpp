// A program in a folder whose name code page 936 cannot hold ("한글", "emoji😀"), chosen in
// the open-file dialog: the binding keeps its short (8.3) path, which code page 936 holds
// and which names the same file. The path box shows it, the key set file holds it, and the
// hotkey opens the program through it.
//
// Wine names files in the character set of the Unix locale: under LC_ALL=zh_CN.GBK no such
// folder can be made, and these tests say so and are skipped; scripts/test runs them under
// LC_ALL=zh_CN.UTF-8. Wine makes a short name for every long one, so the refusal of a file
// without one (a volume that keeps no short names) is shown by the host tests only.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "TestPrograms.h"
#include "UserActions.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WideText.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class ProgramOutsideTheCodePageTest : public KeyrunnerTest,
                                      public testing::WithParamInterface<const wchar_t*> {
protected:
    void SetUp() override {
        ASSERT_EQ(GetACP(), 936u);
        ASSERT_TRUE(AnsiCannotHold(GetParam())) << "code page 936 holds the name: the test proves nothing";
        const std::wstring folder = WideFromAnsi(m_directory.path()) + L"\\" + GetParam();
        if (!CreateDirectoryW(folder.c_str(), nullptr))
            GTEST_SKIP() << "Wine cannot name the folder in this locale (error " << GetLastError()
                         << "): run under LC_ALL=zh_CN.UTF-8";
        m_program = folder + L"\\marker.exe";
        ASSERT_TRUE(CopyFileW(WideFromAnsi(MarkerExe()).c_str(), m_program.c_str(), FALSE));
    }

    std::wstring m_program;
};

TEST_P(ProgramOutsideTheCodePageTest, TheShortPathIsShownSavedAndOpened) {
    wchar_t shortPath[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameW(m_program.c_str(), shortPath, MAX_PATH), 0u);
    ASSERT_FALSE(AnsiCannotHold(shortPath)) << "the short path is not a text of code page 936";
    const std::string kept = AnsiFromWide(shortPath);

    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    ASSERT_TRUE(ChooseProgramShownAs(id, keyrunner.window, m_program, kept));
    ASSERT_TRUE(PressKeyInKeyBox(keyrunner.window, VK_F5, "F5"));
    const auto added = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_ADD, "热键设置成功！");
    ASSERT_TRUE(added) << "no success box after 添加";
    ASSERT_TRUE(AnswerAndWait(*added, IDOK));
    EXPECT_EQ(keyrunner.window.ListLines(), std::vector<std::string>{"文件：marker.exe   热键：F5"});

    const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "no box after Save";
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    EXPECT_EQ(ReadFileBytes(KeySetPath()), OneBindingKeySet("F5", kept, "marker.exe"));

    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(kept, 1)) << "Ctrl+F5 did not open " << kept;
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramOutsideTheCodePageTest, testing::Values(L"한글", L"emoji😀"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             return info.index == 0 ? std::string("Hangul") : std::string("Emoji");
                         });

}  // namespace
}  // namespace e2e
