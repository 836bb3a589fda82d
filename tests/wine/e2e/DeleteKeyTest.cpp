// Deleting a binding with the keyboard alone: a line selected with the arrow keys, Delete,
// and the question answered by key. Without a selected line Delete does nothing.
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class DeleteKeyTest : public KeyrunnerTest {
protected:
    // Waits until the list shows that selection (LB_ERR: none).
    static bool WaitForSelection(const MainWindow& window, int selection) {
        HWND list = window.Control(IDC_LIST_KEYS);
        return WaitUntil([&] {
            DWORD_PTR selected = 0;
            return SendMessageTimeoutA(list, LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &selected) &&
                   static_cast<int>(selected) == selection;
        });
    }
    // Presses the key in the main window and waits until the list shows that selection.
    static bool PressForSelection(const MainWindow& window, WORD key, int selection) {
        PressKey(key);
        return WaitForSelection(window, selection);
    }
    // Answers the box with a key, as its user would, and waits until it has gone.
    static bool AnswerByKey(const MessageBoxWindow& box, WORD key) {
        if (!BringToFront(box.window)) return false;
        PressKey(key);
        return WaitUntilClosed(box);
    }
};

TEST_F(DeleteKeyTest, DeletesTheLineSelectedByKeyOnlyWhenConfirmed) {
    const std::string keySet = CrLfLines({
        "[Count]", "KeySetCount=3",
        "[VK]", "VK_0=F2", "VK_1=F5", "VK_2=F7",
        "[HotKey]", "F2=1000", "F5=1001", "F7=1002",
        "[KeyName]", "F2=D:\\Tools\\editor.exe", "F5=D:\\Tools\\mail.exe", "F7=C:\\Links\\记事本.lnk",
        "[KeyDesc]", "F2=文件：editor.exe   热键：F2", "F5=文件：mail.exe   热键：F5",
        "F7=文件：记事本.lnk   热键：F7",
    });
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), keySet));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const MainWindow& window = keyrunner.window;
    const DWORD id = keyrunner.process.id();
    const std::vector<std::string> lines = window.ListLines();
    ASSERT_EQ(lines.size(), 3u);

    // The focus starts in the list, the first control of the form, with no line selected.
    ASSERT_TRUE(BringToFront(window.handle()));
    ASSERT_TRUE(WaitForFocus(window.Control(IDC_LIST_KEYS)));
    ASSERT_TRUE(WaitForSelection(window, LB_ERR));
    PressKey(VK_DELETE);
    // Keys are handled in turn: once Home has selected, Delete has been handled, and a
    // question it asked would have taken Home.
    ASSERT_TRUE(PressForSelection(window, VK_HOME, 0));
    EXPECT_TRUE(MessageBoxesOf(id).empty()) << "Delete without a selected line asked something";
    EXPECT_EQ(window.ListLines(), lines);

    ASSERT_TRUE(PressForSelection(window, VK_DOWN, 1));
    PressKey(VK_DELETE);
    auto question = WaitForMessageBox(id, "确定删除吗?");
    ASSERT_TRUE(question) << "Delete on a line asked nothing";
    EXPECT_EQ(question->caption, "请确认！");
    EXPECT_EQ(question->owner, window.handle());
    ASSERT_TRUE(AnswerByKey(*question, 'N'));
    EXPECT_EQ(window.ListLines(), lines) << "refused";
    EXPECT_EQ(ReadFileBytes(KeySetPath()), keySet);

    // The focus is back in the list, the line still selected.
    ASSERT_TRUE(WaitForFocus(window.Control(IDC_LIST_KEYS)));
    ASSERT_TRUE(WaitForSelection(window, 1));
    PressKey(VK_DELETE);
    question = WaitForMessageBox(id, "确定删除吗?");
    ASSERT_TRUE(question) << "Delete on a line asked nothing";
    ASSERT_TRUE(AnswerByKey(*question, VK_RETURN)) << "Enter is Yes, the first button";
    const auto saved = WaitForMessageBox(id, "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "the deletion was not saved";
    ASSERT_TRUE(AnswerByKey(*saved, VK_RETURN));
    EXPECT_EQ(window.ListLines(), (std::vector<std::string>{lines[0], lines[2]}));
    // Ctrl+F5 is free again.
    EXPECT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL, VK_F5)) << "its hotkey is still held";
    UnregisterHotKey(nullptr, 1);
    // The count and the positions change in place; the F5 lines and the last VK line stay,
    // unread from now on.
    EXPECT_EQ(ReadFileBytes(KeySetPath()), CrLfLines({
        "[Count]", "KeySetCount=2",
        "[VK]", "VK_0=F2", "VK_1=F7", "VK_2=F7",
        "[HotKey]", "F2=1000", "F5=1001", "F7=1002",
        "[KeyName]", "F2=D:\\Tools\\editor.exe", "F5=D:\\Tools\\mail.exe", "F7=C:\\Links\\记事本.lnk",
        "[KeyDesc]", "F2=文件：editor.exe   热键：F2", "F5=文件：mail.exe   热键：F5",
        "F7=文件：记事本.lnk   热键：F7",
    }));
}

}  // namespace
}  // namespace e2e
