#pragma once
// The processes of a program on the desktop, the window the window program shows, and a
// context menu of the program under test, read as a user sees it.

#include "platform/win32/WindowsApi.h"

#include <string>
#include <vector>

#include "tests/wine/support/Polling.h"

namespace e2e {

// The processes that run from the file, compared as Windows compares paths.
std::vector<DWORD> ProcessesRunningFrom(const std::string& path);
// Ends them, each closed as its user would close it, or killed when it will not go.
void EndProcessesRunningFrom(const std::string& path);
// The window that the window program's process shows; null when none came in time.
HWND WaitForWindowProgram(DWORD processId, unsigned long limitMs = kPatienceMs);

// The context menu the process shows (a visible window of class "#32768"); null when none
// came in time.
HWND WaitForContextMenu(DWORD processId, unsigned long limitMs = kPatienceMs);
// Whether the process shows one now.
bool ShowsContextMenu(DWORD processId);
// Which of the menu's items (of equal height, no separator) show the check mark, read from
// the screen as a user sees them: another process's menu cannot be asked under Wine.
std::vector<bool> CheckMarksOf(HWND menuWindow, int items);

}  // namespace e2e
