#pragma once
// Looking at another process's windows: finding them and reading their texts. Texts are
// ANSI bytes (code page 936), as the program under test holds them.

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// Dialog windows and message boxes have this class.
inline constexpr const char* kDialogClass = "#32770";

// Top-level windows of the process, shown or hidden, in Z order.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);
std::vector<HWND> ChildWindowsOf(HWND parent);

std::string ClassNameOf(HWND window);
// The window's text through WM_GETTEXT, so that edit boxes give what they show.
std::string TextOf(HWND window);
HWND ControlOf(HWND dialog, int controlId);
std::string ControlTextOf(HWND dialog, int controlId);

// The lines of a list box, in order.
std::vector<std::string> ListBoxLines(HWND listBox);

// The screen point in the middle of the window.
POINT CentreOf(HWND window);

}  // namespace e2e
