// A second start while Keyrunner runs, by the user or by the logon entry: the running
// copy's window comes to the front, whether hidden, minimised or shown under another
// program's window, and the second process ends with status 0 having done nothing of its
// own. The first copy keeps its keys and its key set: a deletion made there stays deleted.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "TestPrograms.h"
#include "TrayArea.h"
#include "UserActions.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class SecondCopyTest : public KeyrunnerTest {};

TEST_F(SecondCopyTest, ShowsTheRunningCopyAndEndsWithStatusZero) {
    const std::string marker = InstallMarker("marker.exe");
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), CrLfLines({
        "[Count]", "KeySetCount=2",
        "[VK]", "VK_0=F5", "VK_1=F6",
        "[HotKey]", "F5=1000", "F6=1001",
        "[KeyName]", "F5=" + marker, "F6=" + marker,
        "[KeyDesc]", "F5=文件：marker.exe   热键：F5", "F6=文件：marker.exe   热键：F6",
    })));
    RunningKeyrunner& first = StartKeyrunner();
    ASSERT_TRUE(first.window) << "no main window of the first copy";
    HWND window = first.window.handle();
    const DWORD id = first.process.id();
    ASSERT_EQ(first.window.ListLines().size(), 2u);
    ASSERT_TRUE(WaitUntil([&] { return HasTrayIcon(window, IDI_TRAY); })) << "no icon at start";
    ASSERT_EQ(ShownTrayIconCount(), 1u);

    ASSERT_TRUE(first.window.DoubleClickListLine(1));
    const auto question = WaitForMessageBox(id, "确定删除吗?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(AnswerAndWait(*question, IDYES));
    const auto saved = WaitForMessageBox(id, "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    const auto afterDeletion = ReadFileBytes(KeySetPath());
    ASSERT_TRUE(afterDeletion);

    // The second start comes from elsewhere, with a key set of its own there.
    TemporaryFolder elsewhere;
    const std::string otherKeySet = OneBindingKeySet("F7", marker, "marker.exe");
    ASSERT_TRUE(WriteFileBytes(elsewhere.File("KeySet.ini"), otherKeySet));
    enum class Left { ShownButCovered, Hidden, Minimised };
    const struct {
        const char* name;
        Left left;
        std::string arguments;   // as the logon entry starts it
    } starts[] = {
        {"shown under another program's window, started again", Left::ShownButCovered, ""},
        {"hidden, started again", Left::Hidden, ""},
        {"minimised, started by the logon entry", Left::Minimised, "\"" + elsewhere.path() + "\""},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        if (start.left == Left::Minimised) {
            first.window.SystemCommand(SC_MINIMIZE);
            ASSERT_TRUE(WaitUntil([&] { return IsIconic(window) != FALSE; }));
        } else if (start.left == Left::Hidden) {
            first.window.PressButton(IDC_BTN_HIDE);
            ASSERT_TRUE(WaitUntil([&] { return !first.window.IsShown(); })) << "隐藏 did not hide";
        }
        OtherProgram other;
        if (start.left == Left::ShownButCovered)
            ASSERT_TRUE(other.Cover(window));
        else
            ASSERT_TRUE(other.Activate());

        AppProcess second(KeyrunnerExe(), elsewhere.path(), start.arguments);
        ASSERT_TRUE(second.WaitForExit()) << "the second copy kept running";
        EXPECT_EQ(second.ExitCode(), 0u);
        EXPECT_TRUE(WaitUntil([&] {
            return first.window.IsShown() && !IsIconic(window) && GetForegroundWindow() == window;
        })) << "the running copy's window did not come to the front";
        const POINT middle = CentreOf(window);
        EXPECT_TRUE(WaitUntil([&] { return GetAncestor(WindowFromPoint(middle), GA_ROOT) == window; }))
            << "the running copy's window stayed behind the other program's";
        EXPECT_EQ(ShownTrayIconCount(), 1u);
        EXPECT_TRUE(first.process.IsRunning());
        EXPECT_EQ(first.window.ListLines(), std::vector<std::string>{"文件：marker.exe   热键：F5"});
        EXPECT_EQ(ReadFileBytes(KeySetPath()), afterDeletion) << "the deletion was undone";
        EXPECT_EQ(ReadFileBytes(elsewhere.File("KeySet.ini")), otherKeySet);
    }

    // The first copy still holds its key.
    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "Ctrl+F5 did not start the first copy's program";
}

}  // namespace
}  // namespace e2e
