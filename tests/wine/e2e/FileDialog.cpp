#include "FileDialog.h"

#include "UserInput.h"
#include "WindowQuery.h"

namespace e2e {

namespace {

// The file name box: combo box cmb13 (0x47C) with an edit box inside it.
constexpr int kFileNameBox = 0x47C;

bool IsFileDialog(HWND window) {
    return ClassNameOf(window) == kDialogClass && IsWindowVisible(window) &&
           GetDlgItem(window, kFileNameBox) != nullptr && GetDlgItem(window, IDOK) != nullptr;
}

}  // namespace

std::optional<FileDialogWindow> FileDialogWindow::WaitFor(DWORD processId,
                                                          unsigned long limitMs) {
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : TopLevelWindowsOf(processId)) {
            if (IsFileDialog(window)) {
                found = window;
                return true;
            }
        }
        return false;
    }, limitMs);
    if (!found) return std::nullopt;
    return FileDialogWindow(found);
}

std::string FileDialogWindow::caption() const { return TextOf(m_window); }

HWND FileDialogWindow::FileNameEdit() const {
    for (HWND child : ChildWindowsOf(m_window)) {
        if (ClassNameOf(child) == "Edit" && GetDlgCtrlID(child) == kFileNameBox) return child;
    }
    return nullptr;
}

bool FileDialogWindow::TypeFileName(const std::string& path) const {
    HWND edit = FileNameEdit();
    if (!edit || !BringToFront(m_window)) return false;
    ClickCentreOf(edit);
    if (!WaitUntil([&] {
            GUITHREADINFO gui{};
            gui.cbSize = sizeof gui;
            return GetGUIThreadInfo(GetWindowThreadProcessId(m_window, nullptr), &gui) &&
                   gui.hwndFocus == edit;
        }, 20000)) {
        return false;
    }
    // Select whatever the box holds so that the typing replaces it.
    PressKey('A', {VK_CONTROL});
    TypeText(path);
    return WaitUntil([&] { return TextOf(edit) == path; }, 20000);
}

bool FileDialogWindow::PressEnter() const {
    if (!BringToFront(m_window)) return false;
    PressKey(VK_RETURN);
    return true;
}

bool FileDialogWindow::GoToFolder(const std::string& folder) const {
    if (!TypeFileName(folder) || !PressEnter()) return false;
    HWND edit = FileNameEdit();
    return WaitUntil([&] { return TextOf(edit).empty(); }, 20000);
}

void FileDialogWindow::Cancel() const {
    PostMessageA(GetDlgItem(m_window, IDCANCEL), BM_CLICK, 0, 0);
}

}  // namespace e2e
