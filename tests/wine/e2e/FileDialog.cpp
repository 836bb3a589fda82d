#include "FileDialog.h"

#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WideText.h"
#include "tests/wine/support/WindowQuery.h"

#include <dlgs.h>

namespace e2e {

namespace {

// A shown dialog window with a file name box (combo box cmb13, an edit box inside it).
bool IsFileDialog(HWND window) {
    return ClassNameOf(window) == kDialogClass && IsWindowVisible(window) &&
           GetDlgItem(window, cmb13) != nullptr && GetDlgItem(window, IDOK) != nullptr;
}

}  // namespace

std::optional<FileDialogWindow> FileDialogWindow::WaitFor(DWORD processId,
                                                          unsigned long limitMs) {
    const HWND found = WaitForTopLevelWindow(processId, IsFileDialog, limitMs);
    if (!found) return std::nullopt;
    return FileDialogWindow(found);
}

HWND FileDialogWindow::FileNameEdit() const {
    for (HWND child : ChildWindowsOf(m_window)) {
        if (ClassNameOf(child) == "Edit" && GetDlgCtrlID(child) == cmb13) return child;
    }
    return nullptr;
}

bool FileDialogWindow::TypeFileName(const std::string& path) const {
    return TypeFileName(WideFromAnsi(path));
}

bool FileDialogWindow::TypeFileName(const std::wstring& path) const {
    // The dialog comes up active, as a modal dialog does: a user waits for it.
    HWND edit = FileNameEdit();
    if (!edit || !ClickCentreOf(edit) || !WaitForFocus(edit)) return false;
    // Select whatever the box holds so that the typing replaces it.
    PressKey('A', {VK_CONTROL});
    TypeText(path);
    return WaitUntil([&] { return WideTextOf(edit) == path; }, 20000);
}

bool FileDialogWindow::PressEnter() const {
    if (!WaitForFocus(FileNameEdit())) return false;
    PressKey(VK_RETURN);
    return true;
}

bool FileDialogWindow::GoToFolder(const std::string& folder) const {
    if (!TypeFileName(folder) || !PressEnter()) return false;
    HWND edit = FileNameEdit();
    return WaitUntil([&] { return TextOf(edit).empty(); }, 20000);
}

}  // namespace e2e
