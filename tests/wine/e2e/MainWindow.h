#pragma once
// Keyrunner's main window (caption "Keyrunner", dialog class) in a running process: its
// controls by identifier, read and pressed as a user would.

#include "platform/win32/WindowsApi.h"

#include <string>
#include <vector>

#include "tests/wine/support/Polling.h"

namespace e2e {

class MainWindow {
public:
    // Waits until the process shows its main window; a null window when it never does.
    static MainWindow WaitFor(DWORD processId, unsigned long limitMs = kPatienceMs);

    explicit MainWindow(HWND window) : m_window(window) {}
    HWND handle() const { return m_window; }
    explicit operator bool() const { return m_window != nullptr; }

    bool IsShown() const { return IsWindowVisible(m_window) != FALSE; }
    HWND Control(int controlId) const { return GetDlgItem(m_window, controlId); }
    // In the system's code page: the edit boxes show a path and a key name.
    std::string ControlText(int controlId) const;
    std::vector<std::string> ListLines() const;

    // Presses a push button the way its keyboard accelerator or a click would (BM_CLICK,
    // posted, because most buttons open a modal box before their handler returns).
    void PressButton(int controlId) const;
    // Clicks the control's middle with the real mouse, after bringing the window to the
    // front; this also gives the control the focus.
    bool ClickControl(int controlId) const;
    // Double-clicks line `index` of the list with the real mouse.
    bool DoubleClickListLine(int index) const;
    // The window system's own command, as the system menu sends it.
    void SystemCommand(UINT command) const;

private:
    HWND m_window;
};

// Waits until the process shows its about box (caption "关于 Keyrunner"); null when it
// never does.
HWND WaitForAboutBox(DWORD processId, unsigned long limitMs = kPatienceMs);

}  // namespace e2e
