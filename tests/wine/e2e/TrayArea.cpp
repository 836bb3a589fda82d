#include "TrayArea.h"

#include <climits>
#include <sstream>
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
    // Asked again each time: the window manager places the tray once it shows it.
    HWND icon = nullptr;
    POINT centre{};
    const bool reachable = WaitUntil([&] {
        icon = NewestIcon();
        if (!icon) return false;
        centre = CentreOf(icon);
        return WindowFromPoint(centre) == icon;
    });
    if (reachable) ClickAt(centre, button);
    return reachable;
}

std::string TrayState() {
    std::ostringstream text;
    HWND tray = FindWindowA(kTrayWindowClass, nullptr);
    if (!tray) return "no tray window";
    RECT rect{};
    GetWindowRect(tray, &rect);
    text << "tray " << (IsWindowVisible(tray) ? "shown" : "hidden") << " at " << rect.left << ","
         << rect.top << "-" << rect.right << "," << rect.bottom << "; icons:";
    for (HWND icon : ChildWindowsOf(tray)) {
        if (ClassNameOf(icon) != kTrayIconClass) continue;
        GetWindowRect(icon, &rect);
        const POINT centre = CentreOf(icon);
        text << " " << static_cast<void*>(icon) << (IsWindowVisible(icon) ? " shown" : " hidden")
             << " at " << rect.left << "," << rect.top << " (centre "
             << (WindowFromPoint(centre) == icon ? "on it" : "covered") << ")";
    }
    return text.str();
}

void BroadcastTaskbarCreated() {
    const UINT message = RegisterWindowMessageA("TaskbarCreated");
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

}  // namespace e2e
