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
    // Right after the file dialog closes, Wine now and then loses the click that should
    // focus the box (the dialog's drop-down of names may still hold the mouse): the dialog
    // is then told to move its focus there, as Tab would. A lost press is pressed again; the
    // same key gives the same name, so a second press changes nothing else.
    HWND box = window.Control(IDC_EDIT_HOTKEY);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!window.ClickControl(IDC_EDIT_HOTKEY)) return false;
        if (!WaitForFocus(box, 3000)) {
            SendMessageTimeoutA(window.handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE,
                                SMTO_ABORTIFHUNG, 5000, nullptr);
            if (!WaitForFocus(box, 3000)) continue;
        }
        PressKey(key);
        if (WaitUntil([&] { return window.ControlText(IDC_EDIT_HOTKEY) == shownName; }, 4000))
            return true;
    }
    return false;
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
