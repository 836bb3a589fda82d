#include "UserActions.h"

#include "FileDialog.h"
#include "Polling.h"
#include "UserInput.h"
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
    if (!window.ClickControl(IDC_EDIT_HOTKEY)) return false;
    HWND keyBox = window.Control(IDC_EDIT_HOTKEY);
    const DWORD thread = GetWindowThreadProcessId(window.handle(), nullptr);
    const bool focused = WaitUntil([&] {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        return GetGUIThreadInfo(thread, &gui) && gui.hwndFocus == keyBox;
    }, 20000);
    if (!focused) return false;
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
