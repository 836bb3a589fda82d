/*
 * Finds Keyrunner's windows from outside its process and drives the main one. Both waits hand a
 * predicate to the same top-level window search, and the handle found serves the reading, posting
 * and mouse methods. Mouse actions first bring the window to the front and return false when that
 * fails.
 */
#include "MainWindow.h"

#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/resource.h"

namespace e2e {

namespace {

// The list control tells the main window from a message box, which can have the same class and
// caption.
bool IsMainWindow(HWND window) {
    return IsWindowVisible(window) && ClassNameOf(window) == kDialogClass &&
           TextOf(window) == "Keyrunner" && GetDlgItem(window, IDC_LIST_KEYS) != nullptr;
}

}  // namespace

MainWindow MainWindow::WaitFor(DWORD processId, unsigned long limitMs) {
    return MainWindow(WaitForTopLevelWindow(processId, IsMainWindow, limitMs));
}

HWND WaitForAboutBox(DWORD processId, unsigned long limitMs) {
    return WaitForTopLevelWindow(processId, [](HWND window) {
        return IsWindowVisible(window) && ClassNameOf(window) == kDialogClass &&
               TextOf(window) == "关于 Keyrunner";
    }, limitMs);
}

std::string MainWindow::ControlText(int controlId) const {
    return ControlTextOf(m_window, controlId);
}

std::vector<std::string> MainWindow::ListLines() const {
    return ListBoxLines(Control(IDC_LIST_KEYS));
}

void MainWindow::PressButton(int controlId) const {
    PostMessageA(Control(controlId), BM_CLICK, 0, 0);
}

bool MainWindow::ClickControl(int controlId) const {
    HWND control = Control(controlId);
    return control && BringToFront(m_window) && ClickCentreOf(control);
}

bool MainWindow::DoubleClickListLine(int index) const {
    HWND list = Control(IDC_LIST_KEYS);
    DWORD_PTR height = 0;
    DWORD_PTR top = 0;
    // The timeout makes a hung program fail the call instead of blocking the test.
    if (!list ||
        !SendMessageTimeoutA(list, LB_GETITEMHEIGHT, 0, 0, SMTO_ABORTIFHUNG, 5000, &height) ||
        !SendMessageTimeoutA(list, LB_GETTOPINDEX, 0, 0, SMTO_ABORTIFHUNG, 5000, &top) ||
        height == 0 || !BringToFront(m_window)) {
        return false;
    }
    const int row = index - static_cast<int>(top);
    POINT point{8, row * static_cast<int>(height) + static_cast<int>(height) / 2};
    ClientToScreen(list, &point);
    return DoubleClickOn(list, point);
}

void MainWindow::SystemCommand(UINT command) const {
    PostMessageA(m_window, WM_SYSCOMMAND, command, 0);
}

}  // namespace e2e
