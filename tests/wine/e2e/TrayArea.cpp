#include "TrayArea.h"

#include <climits>
#include <vector>

#include "tests/wine/support/Polling.h"
#include "tests/wine/support/WindowQuery.h"

namespace e2e {

namespace {

constexpr const char* kTrayWindowClass = "__winex11_standalone_tray";
constexpr const char* kTrayIconClass = "__winex11_tray_icon";

// The record size the program uses, which every shell understands.
constexpr DWORD kRecordSize = 88;

NOTIFYICONDATAA Record(HWND owner, UINT id) {
    NOTIFYICONDATAA record{};
    record.cbSize = kRecordSize;
    record.hWnd = owner;
    record.uID = id;
    return record;
}

std::vector<HWND> ShownIcons() {
    std::vector<HWND> icons;
    HWND tray = FindWindowA(kTrayWindowClass, nullptr);
    if (!tray || !IsWindowVisible(tray)) return icons;
    for (HWND icon : ChildWindowsOf(tray)) {
        if (ClassNameOf(icon) == kTrayIconClass && IsWindowVisible(icon)) icons.push_back(icon);
    }
    return icons;
}

HWND NewestIcon() {
    HWND newest = nullptr;
    LONG newestLeft = LONG_MIN;
    for (HWND icon : ShownIcons()) {
        RECT rect{};
        GetWindowRect(icon, &rect);
        if (rect.left > newestLeft) {
            newestLeft = rect.left;
            newest = icon;
        }
    }
    return newest;
}

}  // namespace

bool HasTrayIcon(HWND owner, UINT id) {
    NOTIFYICONDATAA record = Record(owner, id);
    return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

size_t ShownTrayIconCount() { return ShownIcons().size(); }

bool RemoveTrayIcon(HWND owner, UINT id) {
    NOTIFYICONDATAA record = Record(owner, id);
    return Shell_NotifyIconA(NIM_DELETE, &record) != FALSE;
}

bool ClickNewestTrayIcon(MouseButton button) {
    HWND icon = nullptr;
    if (!WaitUntil([&] { return (icon = NewestIcon()) != nullptr; })) return false;
    const POINT centre = CentreOf(icon);
    HWND tray = GetAncestor(icon, GA_ROOT);
    const bool covered = WindowFromPoint(centre) != icon;
    if (covered) {
        // Another window lies over the tray; a user would move it away first.
        SetWindowPos(tray, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    const bool reachable = WaitUntil([&] { return WindowFromPoint(centre) == icon; }, 10000);
    if (reachable) ClickAt(centre, button);
    if (covered) {
        SetWindowPos(tray, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return reachable;
}

void BroadcastTaskbarCreated() {
    const UINT message = RegisterWindowMessageA("TaskbarCreated");
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

}  // namespace e2e
