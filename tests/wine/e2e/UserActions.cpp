/*
 * Carries out what a user does in the main window, such as choosing a program, pressing a key in
 * the key box, adding a binding or deleting a line. Each step waits until the window shows its
 * result before the next one begins, since real key presses go to whatever has the focus. The
 * first step that does not happen ends the action, and Failed reports it together with the input
 * state and the open message boxes. ChooseIn is the common path of the ways to choose a program,
 * and AddBinding joins the smaller actions.
 */
#include "UserActions.h"

#include "FileDialog.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WideText.h"
#include "ui/resource.h"

namespace e2e {

namespace {

// The step that did not happen, with the input state of the main window's thread and the
// message boxes that stood open.
::testing::AssertionResult Failed(const std::string& step, const MainWindow& window) {
    // Taken from the window, so that callers without a process id can report too. It stays 0 when
    // the window no longer exists.
    DWORD processId = 0;
    GetWindowThreadProcessId(window.handle(), &processId);
    auto failure = ::testing::AssertionFailure() << step << " (" << InputStateOf(window.handle())
                                                 << "; message boxes open:";
    for (const MessageBoxWindow& box : MessageBoxesOf(processId)) failure << " \"" << box.text << "\"";
    return failure << ")";
}

::testing::AssertionResult ChooseIn(DWORD processId, const MainWindow& window,
                                    const std::string& folder, const std::wstring& name,
                                    const std::string& path) {
    window.PressButton(IDC_BTN_SELECT);
    const auto dialog = FileDialogWindow::WaitFor(processId);
    if (!dialog) return Failed("no file dialog", window);
    // An empty folder means that the name is typed without going anywhere first, as ChooseProgram
    // does with a full path.
    if (!folder.empty() && !dialog->GoToFolder(folder)) {
        return Failed("the file dialog did not go into " + folder, window);
    }
    if (!dialog->TypeFileName(name))
        return Failed("the file name box never showed " + AnsiFromWide(name), window);
    if (!dialog->PressEnter()) return Failed("the file name box lost the focus", window);
    // Compares with the text the path box should show, which ChooseProgramShownAs lets differ from
    // the text typed.
    if (!WaitUntil([&] { return window.ControlText(IDC_EDIT_PATH) == path; })) {
        return Failed("the path box shows \"" + window.ControlText(IDC_EDIT_PATH) + "\"", window);
    }
    // The path may be there before the focus is back. Without this wait the next key press could
    // miss the main window.
    if (!WaitForFocus(window.Control(IDC_BTN_SELECT))) {
        return Failed("the main window did not get the focus back on its button", window);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult ChooseProgram(DWORD processId, const MainWindow& window,
                                         const std::string& path) {
    return ChooseIn(processId, window, "", WideFromAnsi(path), path);
}

::testing::AssertionResult ChooseProgramShownAs(DWORD processId, const MainWindow& window,
                                                const std::wstring& path, const std::string& shown) {
    // The wide path is typed without a conversion from ANSI; only the text expected in the path
    // box is ANSI.
    return ChooseIn(processId, window, "", path, shown);
}

::testing::AssertionResult ChooseProgramInItsFolder(DWORD processId, const MainWindow& window,
                                                    const std::string& path) {
    // Splits at the last backslash: "C:\dir\app.exe" goes into "C:\dir" and types "app.exe". The
    // path has to contain a backslash, and the path box is still expected to show it whole.
    const std::size_t slash = path.find_last_of('\\');
    return ChooseIn(processId, window, path.substr(0, slash), WideFromAnsi(path.substr(slash + 1)), path);
}

::testing::AssertionResult PressKeyInKeyBox(const MainWindow& window, WORD key,
                                            const std::string& shownName) {
    if (!window.ClickControl(IDC_EDIT_HOTKEY)) return Failed("the key box could not be clicked", window);
    // The key is sent to the focused window and not to a named control, so it must not be pressed
    // before the key box has the focus.
    if (!WaitForFocus(window.Control(IDC_EDIT_HOTKEY))) {
        return Failed("the click gave the key box no focus", window);
    }
    PressKey(key);
    if (!WaitUntil([&] { return window.ControlText(IDC_EDIT_HOTKEY) == shownName; })) {
        return Failed("the key box shows \"" + window.ControlText(IDC_EDIT_HOTKEY) + "\"", window);
    }
    return ::testing::AssertionSuccess();
}

// The box is left open, and the caller has to answer it. The result is empty when no box with that
// text came.
std::optional<MessageBoxWindow> PressAndWaitForBox(DWORD processId, const MainWindow& window,
                                                   int buttonId, const std::string& text) {
    window.PressButton(buttonId);
    return WaitForMessageBox(processId, text);
}

::testing::AssertionResult AddBinding(DWORD processId, const MainWindow& window,
                                      const std::string& path, WORD key,
                                      const std::string& keyName,
                                      std::optional<MessageBoxWindow>* added, ChosenBy chosen) {
    const auto choice = chosen == ChosenBy::Path ? ChooseProgram(processId, window, path)
                                                 : ChooseProgramInItsFolder(processId, window, path);
    if (!choice) return choice;
    if (const auto pressed = PressKeyInKeyBox(window, key, keyName); !pressed) return pressed;
    const auto box = PressAndWaitForBox(processId, window, IDC_BTN_ADD, "热键设置成功！");
    if (!box) return Failed("no success box after Add", window);
    // With `added` the success box is handed over still open, for the caller to examine and
    // answer; without it the box is closed here, so the main window is free for the next action.
    if (added) {
        *added = box;
    } else if (!AnswerAndWait(*box, IDOK)) {
        return Failed("the success box did not close", window);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DeleteLine(DWORD processId, const MainWindow& window, int index) {
    // Ends once the question has closed. The box about the saved keys, which SecondCopyTest meets
    // after the same steps, is left for the caller to answer.
    if (!window.DoubleClickListLine(index)) return Failed("the line could not be double-clicked", window);
    const auto question = WaitForMessageBox(processId, "确定删除吗?");
    if (!question) return Failed("a double-click on the line asked nothing", window);
    if (!AnswerAndWait(*question, IDYES)) return Failed("the question did not close on Yes", window);
    return ::testing::AssertionSuccess();
}

bool AnswerAndWait(const MessageBoxWindow& box, int buttonId) {
    // Waits only when the answer could be given; a box that was not answered would not close.
    return Answer(box, buttonId) && WaitUntilClosed(box);
}

}  // namespace e2e
