// The menu of a line of the list: opened by a right-click on the line or by Shift+F10 and
// the Menu key on the selected one, with the binding's choice checked; the choice made
// there is saved, kept at the next start, and dropped with its binding.
#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "WindowProgram.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

const std::vector<bool> kStartEachTimeChecked{true, false};
const std::vector<bool> kSwitchChecked{false, true};

class ListLineMenuTest : public KeyrunnerTest {
protected:
    // The point in the middle of a line of the list, on the screen.
    static POINT LinePoint(const MainWindow& window, int line) {
        const HWND list = window.Control(IDC_LIST_KEYS);
        RECT rect{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&rect));
        POINT point{rect.left + 20, (rect.top + rect.bottom) / 2};
        ClientToScreen(list, &point);
        return point;
    }
    // Waits for the menu and reads which choice it shows checked, once it is drawn.
    static ::testing::AssertionResult MenuShows(DWORD processId, const std::vector<bool>& expected) {
        const HWND menu = WaitForContextMenu(processId);
        if (!menu) return ::testing::AssertionFailure() << "no menu";
        std::vector<bool> marks;
        if (WaitUntil([&] {
                marks = CheckMarksOf(menu, 2);
                return marks == expected;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the check marks read " << marks[0] << ", " << marks[1];
    }
    static bool Closed(DWORD processId) {
        return WaitUntil([&] { return !ShowsContextMenu(processId); });
    }
    static ::testing::AssertionResult RightClickLine(const MainWindow& window, int line) {
        if (!BringToFront(window.handle())) return ::testing::AssertionFailure() << "the window is not in front";
        if (!ClickOn(window.Control(IDC_LIST_KEYS), LinePoint(window, line), MouseButton::Right))
            return ::testing::AssertionFailure() << "no right-click: " << InputStateOf(window.handle());
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult Save(DWORD processId, const MainWindow& window) {
        const auto saved = PressAndWaitForBox(processId, window, IDC_BTN_SAVE,
                                              "热键保存成功，下次启动将自动注册保存的热键！");
        if (!saved) return ::testing::AssertionFailure() << "no save";
        if (!AnswerAndWait(*saved, IDOK)) return ::testing::AssertionFailure() << "the box stays";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ListLineMenuTest, TheChoiceIsMadeInTheMenuOfTheLineSavedKeptAndDroppedWithTheBinding) {
    const std::string keySet = KeySetOf({{"F5", "C:\\Tools\\mail.exe", "mail.exe"},
                                         {"F6", "C:\\Tools\\term.exe", "term.exe"}});
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), keySet));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    // A right-click on the first line: the default is checked; the other choice is taken.
    ASSERT_TRUE(RightClickLine(keyrunner.window, 0));
    ASSERT_TRUE(MenuShows(id, kStartEachTimeChecked));
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    ASSERT_TRUE(Closed(id));
    ASSERT_TRUE(RightClickLine(keyrunner.window, 0));
    ASSERT_TRUE(MenuShows(id, kSwitchChecked));
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(Closed(id));

    // The keyboard, on the selected line: the right-click selected the first one.
    const HWND list = keyrunner.window.Control(IDC_LIST_KEYS);
    ASSERT_TRUE(keyrunner.window.ClickControl(IDC_LIST_KEYS));
    ASSERT_TRUE(WaitForFocus(list)) << InputStateOf(list);
    PressKey(VK_HOME);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == 0; }));
    PressKey(VK_F10, {VK_SHIFT});
    ASSERT_TRUE(MenuShows(id, kSwitchChecked)) << "Shift+F10 on the first line";
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(Closed(id));
    PressKey(VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == 1; }));
    PressKey(VK_APPS);
    ASSERT_TRUE(MenuShows(id, kStartEachTimeChecked)) << "the Menu key on the second line";
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(Closed(id));

    ASSERT_TRUE(Save(id, keyrunner.window));
    EXPECT_EQ(ReadFileBytes(KeySetPath()), keySet + "[IfRunning]\r\nF5=Switch\r\n");

    keyrunner.window.SystemCommand(SC_CLOSE);
    ASSERT_TRUE(keyrunner.process.WaitForExit());
    RunningKeyrunner& next = StartKeyrunner();
    ASSERT_TRUE(next.window) << "no main window at the next start";
    const DWORD nextId = next.process.id();
    ASSERT_TRUE(RightClickLine(next.window, 0));
    ASSERT_TRUE(MenuShows(nextId, kSwitchChecked)) << "the choice came back with the binding";
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(Closed(nextId));

    ASSERT_TRUE(DeleteLine(nextId, next.window, 0));
    const auto saved = WaitForMessageBox(nextId, "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "the deletion was not saved";
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    // Position 0 is F6 now; the F5 lines stay, unread, but not its choice.
    std::string afterDeletion = WithKeySetCount(keySet, 1);
    afterDeletion.replace(afterDeletion.find("VK_0=F5"), 7, "VK_0=F6");
    EXPECT_EQ(ReadFileBytes(KeySetPath()), afterDeletion) << "the deleted binding's choice went with it";
}

// Only a line has a menu: a right-click below the last one shows none. The key pressed in
// the key box after it reaches the box, which an open menu would have taken.
TEST_F(ListLineMenuTest, ARightClickBelowTheLastLineShowsNoMenu) {
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), KeySetOf({{"F5", "C:\\Tools\\mail.exe", "mail.exe"}})));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    ASSERT_TRUE(BringToFront(keyrunner.window.handle()));
    const HWND list = keyrunner.window.Control(IDC_LIST_KEYS);
    RECT frame{};
    GetWindowRect(list, &frame);
    ASSERT_TRUE(ClickOn(list, POINT{frame.left + 20, frame.bottom - 10}, MouseButton::Right));
    ASSERT_TRUE(PressKeyInKeyBox(keyrunner.window, VK_F7, "F7"));
    EXPECT_FALSE(ShowsContextMenu(id));
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR) << "no line was selected";
}

}  // namespace
}  // namespace e2e
