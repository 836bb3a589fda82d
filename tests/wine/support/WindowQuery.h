#pragma once
// Looking at windows, of this process or another: finding them and reading their texts.
// Texts are ANSI bytes (code page 936), as the programs under test hold them.

#include "platform/win32/WindowsApi.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/wine/support/Polling.h"

// Dialog windows and message boxes have this class.
inline constexpr const char* kDialogClass = "#32770";

// Top-level windows of the process, shown or hidden, in Z order.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);
// Waits until a top-level window of the process matches; null when none did in time.
HWND WaitForTopLevelWindow(DWORD processId, const std::function<bool(HWND)>& matches,
                           unsigned long limitMs = kPatienceMs);
std::vector<HWND> ChildWindowsOf(HWND parent);

std::string ClassNameOf(HWND window);
// The window's text through WM_GETTEXT, so that edit boxes give what they show.
std::string TextOf(HWND window);
std::string ControlTextOf(HWND dialog, int controlId);

// The lines of a list box, in order.
std::vector<std::string> ListBoxLines(HWND listBox);

// The screen point in the middle of the window.
POINT CentreOf(HWND window);
