// A hotkey whose file cannot be opened says so in a box owned by the main window, with the
// system's reason in the system's language; the other hotkeys keep working meanwhile.
#include "platform/win32/WindowsApi.h"

#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "UserActions.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

// What FormatMessageA gives for the error, without its line end: the system's text. Under
// Windows in Chinese ERROR_FILE_NOT_FOUND reads "系统找不到指定的文件。", under Wine "找不到文件。".
std::string SystemText(DWORD error) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = text ? text : "";
    LocalFree(text);
    while (!message.empty() && (message.back() == '\r' || message.back() == '\n')) message.pop_back();
    return message;
}

class OpenFailureTest : public KeyrunnerTest {};

TEST_F(OpenFailureTest, AFileThatCannotBeOpenedIsNamedWhileTheOtherHotkeysKeepWorking) {
    const std::string marker = InstallMarker("marker.exe");
    const std::string gone = m_directory.File("gone.exe");
    const std::string unknownKind = m_directory.File("数据.keyrunner-unknown");
    ASSERT_TRUE(WriteFileBytes(unknownKind, "no program opens this"));
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), KeySetOf({{"F5", gone, "gone.exe"},
                                                       {"F6", marker, "marker.exe"},
                                                       {"F7", unknownKind, "数据.keyrunner-unknown"}})));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    // Hidden to the tray: the hotkeys work the same, and so does the box.
    keyrunner.window.PressButton(IDC_BTN_HIDE);
    ASSERT_TRUE(WaitUntil([&] { return !keyrunner.window.IsShown(); }));

    const struct {
        const char* name;
        WORD key;
        std::string text;
    } cases[] = {
        {"missing", VK_F5, "无法打开：" + gone + "\n" + SystemText(ERROR_FILE_NOT_FOUND)},
        {"no program for it", VK_F7, "无法打开：" + unknownKind + "\n" + SystemText(ERROR_NO_ASSOCIATION)},
    };
    size_t runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OtherProgram other;
        ASSERT_TRUE(other.Activate());
        PressKey(c.key, {VK_CONTROL});
        const auto box = WaitForMessageBox(id, c.text);
        ASSERT_TRUE(box) << "no box for a file that cannot be opened";
        EXPECT_EQ(box->owner, keyrunner.window.handle());
        EXPECT_EQ(box->caption, "Keyrunner");
        // The box comes to the front (the hotkey's program may take it); only then does the
        // user go back to the other program.
        ASSERT_TRUE(WaitUntilActive(box->window)) << InputStateOf(box->window);

        ASSERT_TRUE(other.Activate());
        PressKey(VK_F6, {VK_CONTROL});
        EXPECT_TRUE(WaitForRuns(marker, ++runs)) << "Ctrl+F6 did nothing while the box was open";
        ASSERT_TRUE(AnswerAndWait(*box, IDOK));
    }
    EXPECT_FALSE(keyrunner.window.IsShown()) << "the window stays hidden";
    EXPECT_TRUE(keyrunner.process.IsRunning());
}

}  // namespace
}  // namespace e2e
