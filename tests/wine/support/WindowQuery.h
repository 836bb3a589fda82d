#pragma once
// Looking at windows, of this process or another: finding them and reading their texts.
// Texts are read in UTF-16. A window's text and a list box's lines are given as code page
// 936 bytes, the form of the tests' literals, so that the program's texts compare on a
// system of any code page; a control's text (an edit box's path or key name) in the
// system's code page, as the program's paths are.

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
// GetWindowTextW: a control's or a caption's text as the window holds it.
std::wstring WindowTextW(HWND window);
// The window's text through WM_GETTEXT, so that edit boxes give what they show.
std::wstring WideTextOf(HWND window);
std::string TextOf(HWND window);
std::string ControlTextOf(HWND dialog, int controlId);   // the system's code page

// The lines of a list box, in order.
std::vector<std::wstring> WideListBoxLines(HWND listBox);
std::vector<std::string> ListBoxLines(HWND listBox);

// The screen point in the middle of the window.
POINT CentreOf(HWND window);
