// At start, the bindings that get no hotkey are named once, in one box over the shown main
// window; their entries stay in the list and, byte for byte, in the file.
#include "platform/win32/WindowsApi.h"

#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "UserActions.h"
#include "tests/wine/support/UserInput.h"
#include "catalogue/UnicodeText.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class LoadReportTest : public KeyrunnerTest {};

TEST_F(LoadReportTest, KeysThatCannotBeRegisteredAreNamedInOneBoxOverTheShownWindow) {
    HeldByTheTest heldF5(VK_F5);
    ASSERT_TRUE(heldF5);
    const std::string marker = InstallMarker("marker.exe");
    const std::string keySet = KeySetOf({{"F6", marker, "marker.exe"},
                                         {"F5", marker, "marker.exe"},
                                         {"F13", marker, "marker.exe"}});
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), keySet));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";

    const auto report = WaitForMessageBox(
        keyrunner.process.id(),
        "以下热键未能注册：\nCtrl+F5（已被其他程序占用）\nCtrl+F13（不是F2到F12的功能键）");
    ASSERT_TRUE(report) << "no report of the keys that did not register";
    EXPECT_EQ(report->owner, keyrunner.window.handle());
    EXPECT_EQ(report->caption, "Keyrunner");
    EXPECT_TRUE(keyrunner.window.IsShown()) << "the box comes over the shown window";
    EXPECT_EQ(keyrunner.window.ListLines().size(), 3u) << "the entries stay in the list";

    // The box runs a loop of its own, in which the registered key still opens its file.
    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F6, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "Ctrl+F6 did nothing while the report was open";

    ASSERT_TRUE(AnswerAndWait(*report, IDOK));
    EXPECT_EQ(MessageBoxesOf(keyrunner.process.id()).size(), 0u) << "told once";
    EXPECT_EQ(ReadFileBytes(KeySetPath()), keySet);
}

// A path with Korean letters in a UTF-8 or UTF-16 file reads with "?" in their place at
// code page 936: it is said at start instead of registered, and a save keeps the path.
TEST_F(LoadReportTest, APathTheCodePageCannotHoldIsNamedAndASaveKeepsIt) {
    const std::u16string body =
        u"[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F5\r\n[HotKey]\r\nF5=1000\r\n"
        u"[KeyName]\r\nF5=C:\\게임\\시작.exe\r\n[KeyDesc]\r\nF5=文件：시작.exe   热键：F5\r\n";
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"UTF-8", "\xEF\xBB\xBF" + Utf8FromUtf16(body)},
        {"UTF-16", "\xFF\xFE" + BytesFromUtf16(body, false)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(WriteFileBytes(KeySetPath(), file.bytes));
        RunningKeyrunner& keyrunner = StartKeyrunner();
        ASSERT_TRUE(keyrunner.window) << "no main window";
        const DWORD id = keyrunner.process.id();
        const auto report = WaitForMessageBox(
            id, "以下热键未能注册：\nCtrl+F5（路径含有当前代码页无法表示的字符）");
        ASSERT_TRUE(report) << "no report of the path";
        ASSERT_TRUE(AnswerAndWait(*report, IDOK));
        EXPECT_EQ(keyrunner.window.ListLines(), std::vector<std::string>{"文件：??.exe   热键：F5"});

        const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                              "热键保存成功，下次启动将自动注册保存的热键！");
        ASSERT_TRUE(saved);
        ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
        EXPECT_EQ(ReadFileBytes(KeySetPath()), file.bytes) << "the save changed the file";
        keyrunner.process.Terminate();
    }
}

TEST_F(LoadReportTest, NothingIsShownWhenEveryKeyRegisters) {
    const std::string marker = SaveOneMarkerBinding("F5");
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    // A report would be queued before the hotkey: once the file opened, it would be up.
    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    ASSERT_TRUE(WaitForRuns(marker, 1));
    EXPECT_TRUE(MessageBoxesOf(keyrunner.process.id()).empty());
}

}  // namespace
}  // namespace e2e
