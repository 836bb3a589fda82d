#include "UserActions.h"

#include "FileDialog.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {

bool ChooseProgram(DWORD processId, const MainWindow& window, const std::string& path) {
    window.PressButton(IDC_BTN_SELECT);
    const auto dialog = FileDialogWindow::WaitFor(processId);
    if (!dialog || !dialog->TypeFileName(path) || !dialog->PressEnter()) return false;
    return WaitUntil([&] { return window.ControlText(IDC_EDIT_PATH) == path; });
}

bool ChooseProgramInItsFolder(DWORD processId, const MainWindow& window, const std::string& path) {
    const std::size_t slash = path.find_last_of('\\');
    window.PressButton(IDC_BTN_SELECT);
    const auto dialog = FileDialogWindow::WaitFor(processId);
    if (!dialog || !dialog->GoToFolder(path.substr(0, slash)) ||
        !dialog->TypeFileName(path.substr(slash + 1)) || !dialog->PressEnter())
        return false;
    return WaitUntil([&] { return window.ControlText(IDC_EDIT_PATH) == path; });
}

bool PressKeyInKeyBox(const MainWindow& window, WORD key, const std::string& shownName) {
    if (!window.ClickControl(IDC_EDIT_HOTKEY) || !WaitForFocus(window.Control(IDC_EDIT_HOTKEY)))
        return false;
    PressKey(key);
    return WaitUntil([&] { return window.ControlText(IDC_EDIT_HOTKEY) == shownName; }, 20000);
}

std::optional<MessageBoxWindow> PressAndWaitForBox(DWORD processId, const MainWindow& window,
                                                   int buttonId, const std::string& text) {
    window.PressButton(buttonId);
    return WaitForMessageBox(processId, text);
}

bool AnswerAndWait(const MessageBoxWindow& box, int buttonId) {
    return Answer(box, buttonId) && WaitUntilClosed(box);
}

}  // namespace e2e
