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
    // Right after the file dialog closes, Wine under a bare X server now and then leaves the
    // X input focus where the dialog was: the click that should focus the box, or the key
    // press after it, goes nowhere. Then the dialog is told to move its focus there, as Tab
    // would, and the press is queued to the box as the window system queues a key press.
    // The same key gives the same name, so a second press changes nothing else.
    HWND box = window.Control(IDC_EDIT_HOTKEY);
    const auto shown = [&] { return window.ControlText(IDC_EDIT_HOTKEY) == shownName; };
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!window.ClickControl(IDC_EDIT_HOTKEY)) return false;
        if (!WaitForFocus(box, 3000)) {
            SendMessageTimeoutA(window.handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE,
                                SMTO_ABORTIFHUNG, 5000, nullptr);
            if (!WaitForFocus(box, 3000)) continue;
        }
        PressKey(key);
        if (WaitUntil(shown, 3000)) return true;
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
        PostMessageA(box, key == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN, key, scan | 1);
        PostMessageA(box, key == VK_F10 ? WM_SYSKEYUP : WM_KEYUP, key, scan | 1 | (3u << 30));
        if (WaitUntil(shown, 3000)) return true;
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
