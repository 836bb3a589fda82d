#pragma once
// Message boxes of the program under test: dialog windows of its process with a static
// text, found by that text, read and answered as a user would.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>
#include <vector>

#include "tests/wine/support/Polling.h"

namespace e2e {

struct MessageBoxWindow {
    HWND window = nullptr;
    HWND owner = nullptr;
    std::string caption;
    std::string text;
};

// Every visible message box of the process; the main dialog and the file dialog are not
// message boxes.
std::vector<MessageBoxWindow> MessageBoxesOf(DWORD processId);
// The foreground window when it is a message box of the process.
std::optional<MessageBoxWindow> MessageBoxInFront(DWORD processId);
std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const std::string& text,
                                                  unsigned long limitMs = kPatienceMs);

// Presses the box's button IDOK, IDYES or IDNO; false when the box has no such button.
bool Answer(const MessageBoxWindow& box, int buttonId);
bool HasButton(const MessageBoxWindow& box, int buttonId);
// Waits until the box is gone: destroyed, the window it leaves active activated.
bool WaitUntilClosed(const MessageBoxWindow& box, unsigned long limitMs = kPatienceMs);

}  // namespace e2e
