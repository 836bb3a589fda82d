// The notification-area icon: the way back to a hidden window and the way out of the
// program, and its return when the taskbar is created anew.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "RefusingTray.h"
#include "TrayArea.h"
#include "UserActions.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class TrayIconTest : public KeyrunnerTest {};

TEST_F(TrayIconTest, HiddenWindowRunsItsHotKeyAndALeftClickOnTheIconShowsIt) {
    const std::string marker = SaveOneMarkerBinding("F7");
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";

    keyrunner.window.PressButton(IDC_BTN_HIDE);
    ASSERT_TRUE(WaitUntil([&] { return !keyrunner.window.IsShown(); })) << "隐藏 did not hide";

    // Another program takes the foreground, so Ctrl+F7 can reach Keyrunner only as a system-wide
    // hotkey, not as ordinary keyboard input to its window.
    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F7, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "Ctrl+F7 did not start the program while hidden";

    ASSERT_TRUE(ClickNewestTrayIcon(MouseButton::Left)) << "no tray icon to click";
    EXPECT_TRUE(WaitUntil([&] { return keyrunner.window.IsShown(); }))
        << "a left click on the icon did not show the window";
    EXPECT_TRUE(keyrunner.process.IsRunning());
}

TEST_F(TrayIconTest, IconComesBackWhenTheTaskbarIsCreatedAnew) {
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    HWND window = keyrunner.window.handle();
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window, IDI_TRAY); })) << "no icon at start";

    // The icon must be seen to go first: otherwise the wait after the broadcast could be met at
    // once by the icon from the start.
    ASSERT_TRUE(RemoveTrayIcon(window, IDI_TRAY));
    ASSERT_FALSE(HasTrayIcon(window, IDI_TRAY));
    BroadcastTaskbarCreated();
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window, IDI_TRAY); }))
        << "the icon did not come back after TaskbarCreated";

    // The new icon works like the first one.
    keyrunner.window.PressButton(IDC_BTN_HIDE);
    // Without this wait the last check could pass on a window not yet hidden, before the click had
    // any effect.
    ASSERT_TRUE(WaitUntil([&] { return !keyrunner.window.IsShown(); }));
    ASSERT_TRUE(ClickNewestTrayIcon(MouseButton::Left));
    EXPECT_TRUE(WaitUntil([&] { return keyrunner.window.IsShown(); }));
}

// Started at logon, the program may add its icon while the taskbar does not answer yet: it
// tries again every few seconds, and the icon comes once the taskbar answers, with no
// TaskbarCreated to ask for it. Meanwhile "隐藏" still hides the window.
TEST_F(TrayIconTest, RefusedAtStartTheIconComesOnceTheTaskbarAnswers) {
    RefusingTray notAnswering;
    ASSERT_TRUE(notAnswering) << "the stand-in is not the tray the shell finds";
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    HWND window = keyrunner.window.handle();
    ASSERT_TRUE(WaitUntil([&] { return notAnswering.RefusedAddsOf(window) >= 2; }))
        << "the refused icon was not added again (" << notAnswering.RefusedAddsOf(window)
        << " adds)";
    keyrunner.window.PressButton(IDC_BTN_HIDE);
    ASSERT_TRUE(WaitUntil([&] { return !keyrunner.window.IsShown(); })) << "隐藏 did not hide";

    notAnswering.Close();
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window, IDI_TRAY); }))
        << "no icon once the taskbar answers";
    EXPECT_EQ(NewestTrayIconTip(), std::optional<std::wstring>(L"个人系统热键设置 v1.1"));
    ASSERT_TRUE(ClickNewestTrayIcon(MouseButton::Left)) << "no tray icon to click";
    EXPECT_TRUE(WaitUntil([&] { return keyrunner.window.IsShown(); }))
        << "a left click on the icon did not show the window";
}

// TaskbarCreated also comes when the display's scale changes, while the shell has the icon:
// an add then fails, and the icon the shell has is modified to the program's.
TEST_F(TrayIconTest, TaskbarCreatedWhileTheShellHasTheIconModifiesIt) {
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    HWND window = keyrunner.window.handle();
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window, IDI_TRAY); })) << "no icon at start";
    ASSERT_TRUE(ChangeTrayIconTip(window, IDI_TRAY, "changed"));
    ASSERT_TRUE(WaitUntil([&] { return NewestTrayIconTip() == std::optional<std::wstring>(L"changed"); }));

    BroadcastTaskbarCreated();
    EXPECT_TRUE(WaitUntil([&] {
        return NewestTrayIconTip() == std::optional<std::wstring>(L"个人系统热键设置 v1.1");
    })) << "the icon was not modified";
    EXPECT_EQ(ShownTrayIconCount(), 1u);
}

// The exit question, asked by "退出", by Enter (which presses the default button "退出"
// from a box that is no push button) or by a right click on the icon, and its answers.
enum class Asker { ExitButton, EnterInKeyBox, RightClickOnIcon };
// One way of asking paired with one answer. `answer` is the button pressed in the question box and
// also picks the expected outcome: IDYES the end of the process, anything else the program
// carrying on.
struct ExitCase {
    const char* name;
    Asker asker;
    int answer;
};

class ExitQuestionTest : public KeyrunnerTest,
                         public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitQuestionTest, YesEndsWithStatusZeroNoKeepsEverything) {
    const ExitCase& exitCase = GetParam();
    const std::string keySet = OneBindingKeySet("F9", m_directory.File("x.exe"), "x.exe");
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), keySet));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    HWND window = keyrunner.window.handle();
    const DWORD id = keyrunner.process.id();

    // All askers wait for the icon, not just the right click that needs it: after No the icon must
    // still be there, which means little unless it was there before.
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window, IDI_TRAY); })) << "no icon at start";

    switch (exitCase.asker) {
    case Asker::ExitButton:
        keyrunner.window.PressButton(IDC_BTN_EXIT);
        break;
    case Asker::EnterInKeyBox:
        // PressKeyInKeyBox does not fit here: it waits for the box to show a key name, while Enter
        // is meant to press the default button.
        ASSERT_TRUE(keyrunner.window.ClickControl(IDC_EDIT_HOTKEY));
        PressKey(VK_RETURN);
        break;
    case Asker::RightClickOnIcon:
        ASSERT_TRUE(ClickNewestTrayIcon(MouseButton::Right)) << "no tray icon to click";
        break;
    }
    const auto question = WaitForMessageBox(id, "确定退出吗?");
    ASSERT_TRUE(question) << "no exit question (" << TrayState() << "; "
                          << InputStateOf(window) << ")";
    EXPECT_EQ(question->caption, "请确认！");
    EXPECT_EQ(question->owner, window);
    EXPECT_TRUE(HasButton(*question, IDYES));
    ASSERT_TRUE(Answer(*question, exitCase.answer));

    if (exitCase.answer == IDYES) {
        ASSERT_TRUE(keyrunner.process.WaitForExit()) << "Yes did not end the program";
        // Read only after the wait above, since a running process has no final exit status yet.
        EXPECT_EQ(keyrunner.process.ExitCode(), 0u);
    } else {
        // While the box is open the program has not finished with the No, and its still running
        // would prove nothing.
        ASSERT_TRUE(WaitUntilClosed(*question));
        EXPECT_TRUE(keyrunner.process.IsRunning());
        EXPECT_TRUE(keyrunner.window.IsShown());
        EXPECT_TRUE(HasTrayIcon(window, IDI_TRAY));
    }
    // Checked after both answers: the file must hold the same bytes as before the start, so
    // loading, asking and ending may not rewrite it.
    EXPECT_EQ(ReadFileBytes(KeySetPath()), keySet) << "ending wrote the key set file";
}

// GoogleTest needs each name to be unique here and free of spaces and punctuation; "EnterYes" runs
// as Askers/ExitQuestionTest.YesEndsWithStatusZeroNoKeepsEverything/EnterYes. Enter is tried with
// Yes only.
INSTANTIATE_TEST_SUITE_P(Askers, ExitQuestionTest,
                         ::testing::Values(ExitCase{"ExitButtonYes", Asker::ExitButton, IDYES},
                                           ExitCase{"ExitButtonNo", Asker::ExitButton, IDNO},
                                           ExitCase{"EnterYes", Asker::EnterInKeyBox, IDYES},
                                           ExitCase{"RightClickYes", Asker::RightClickOnIcon, IDYES},
                                           ExitCase{"RightClickNo", Asker::RightClickOnIcon, IDNO}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
