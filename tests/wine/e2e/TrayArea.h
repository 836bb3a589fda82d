#pragma once
// The notification area as Wine shows it on an X display without a system tray of its
// own: the "Wine System Tray" window, one child window per icon, laid out left to right in
// the order the icons were added.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

#include "tests/wine/support/UserInput.h"

namespace e2e {

// True while the shell holds an icon of the window with that identifier (asked through a
// modification that changes nothing). Wine also drops the icons of a program that ends
// normally, so after the end this cannot tell whether the program took its icon away.
bool HasTrayIcon(HWND owner, UINT id);
// How many icons the tray shows, of every program.
size_t ShownTrayIconCount();
// Takes the icon away, as a shell that restarts loses every icon.
bool RemoveTrayIcon(HWND owner, UINT id);
// Gives the icon another tip, as the shell holds it; false when it has no such icon.
bool ChangeTrayIconTip(HWND owner, UINT id, const char* tip);
// Clicks the icon added last, which is the program's when it is the one started last, once
// no window lies over its middle (the display keeps the tray above every window, as a
// taskbar is); false when it never is.
bool ClickNewestTrayIcon(MouseButton button);
// The tip of the icon added last, as the tray shows it on hovering; nothing when there is
// no icon or no tip. Wine's tray keeps the tips in one tooltip control of its own process,
// whose text is read in that process's memory (Explorer's tray on Windows differs).
std::optional<std::wstring> NewestTrayIconTip();
// The tray window and its icons as the window system places them, for a failure message.
std::string TrayState();
// Tells every top-level window that the taskbar was created anew.
void BroadcastTaskbarCreated();

}  // namespace e2e
