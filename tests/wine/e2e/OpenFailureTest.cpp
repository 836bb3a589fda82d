// A hotkey whose file cannot be opened says so in a box owned by the main window, with the
// system's reason in the system's language; the other hotkeys keep working meanwhile.
#include "platform/win32/WindowsApi.h"

#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "UserActions.h"
#include "tests/wine/support/ForegroundChanges.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/HotKeyDlg.h"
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

TEST_F(OpenFailureTest, AThousandPressesLeaveOneBoxPerBindingAndTheProgramRunning) {
    const std::string gone = m_directory.File("gone.exe");
    const std::string lost = m_directory.File("lost.exe");
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), KeySetOf({{"F5", gone, "gone.exe"}, {"F6", lost, "lost.exe"}})));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    std::string reason = SystemText(ERROR_FILE_NOT_FOUND);
    reason.insert(reason.begin(), '\n');

    // The presses alternate between the two, so that each one brings the other's box to the
    // front: that is how the test sees that the program took it, woken by the change itself.
    // The program takes a press of a key only once it has seen the key's last release, which
    // it looks for on its held-key timer: the test has it look at once, so that no press is
    // a repeat and none waits for that timer.
    const auto inFront = [&](const std::string& text) {
        const auto box = MessageBoxInFront(id);
        return box && box->text == text;
    };
    // Every box of the program is a dialog window beside its main window; counted without
    // reading their texts, which a message to the program each would cost.
    const auto boxesShown = [&] {
        std::size_t shown = 0;
        for (HWND window : TopLevelWindowsOf(id))
            if (window != keyrunner.window.handle() && IsWindowVisible(window) && ClassNameOf(window) == kDialogClass)
                ++shown;
        return shown;
    };
    ForegroundChanges changes;
    for (int press = 0; press < 1000; ++press) {
        const bool five = press % 2 == 0;
        const std::string text = "无法打开：" + (five ? gone : lost) + reason;
        PressKey(five ? VK_F5 : VK_F6, {VK_CONTROL});
        ASSERT_TRUE(changes.WaitUntil([&] { return inFront(text); }))
            << "press " << press << " brought no box to the front; the program "
            << (keyrunner.process.IsRunning() ? "runs" : "has ended");
        ASSERT_LE(boxesShown(), 2u) << "the boxes stack, at press " << press;
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeoutA(keyrunner.window.handle(), WM_TIMER, kHeldKeyTimer, 0, SMTO_NORMAL,
                                        kPatienceMs, &answer))
            << "the program does not answer, at press " << press;
    }
    ASSERT_TRUE(keyrunner.process.IsRunning());
    std::vector<MessageBoxWindow> boxes = MessageBoxesOf(id);
    ASSERT_EQ(boxes.size(), 2u);
    // F6's box came while F5's was open, so it goes first; both answer.
    if (boxes[0].text.find(lost) == std::string::npos) std::swap(boxes[0], boxes[1]);
    for (const MessageBoxWindow& box : boxes) {
        EXPECT_EQ(box.owner, keyrunner.window.handle());
        ASSERT_TRUE(AnswerAndWait(box, IDOK)) << box.text;
    }
    EXPECT_TRUE(MessageBoxesOf(id).empty());
    EXPECT_TRUE(keyrunner.process.IsRunning());
    // The next press is told again.
    PressKey(VK_F5, {VK_CONTROL});
    const auto again = WaitForMessageBox(id, "无法打开：" + gone + reason);
    ASSERT_TRUE(again);
    ASSERT_TRUE(AnswerAndWait(*again, IDOK));
}

}  // namespace
}  // namespace e2e
