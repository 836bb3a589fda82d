#pragma once
// The common open-file dialog of the program under test, used as a user would: type the
// full path into its file name box and press Enter.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

#include "tests/wine/support/Polling.h"

namespace e2e {

class FileDialogWindow {
public:
    static std::optional<FileDialogWindow> WaitFor(DWORD processId,
                                                   unsigned long limitMs = kPatienceMs);

    // Types the path into the file name box (replacing what is there) and checks that the
    // box shows it.
    bool TypeFileName(const std::string& path) const;
    bool TypeFileName(const std::wstring& path) const;
    // Enter in the file name box: accepts the typed name.
    bool PressEnter() const;
    // Types the folder's path and Enter, as a user goes into a folder; true once the dialog
    // shows it (the file name box is emptied).
    bool GoToFolder(const std::string& folder) const;

private:
    explicit FileDialogWindow(HWND window) : m_window(window) {}
    HWND FileNameEdit() const;

    HWND m_window;
};

}  // namespace e2e
