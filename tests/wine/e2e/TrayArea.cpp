/*
 * Works the tray from two sides: through Shell_NotifyIconA, where an icon is known by its owner
 * window and identifier, and through the tray's own windows, where it is known by class and place.
 * Counting rests on ShownIcons, and clicking and tip reading on NewestIcon above it, so these see
 * only visible icons in a visible tray. The tip belongs to another process, and RemoteBuffer
 * provides the memory there that the tooltip messages need. Nothing is kept between calls.
 */
#include "TrayArea.h"

#include <commctrl.h>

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

// uFlags stays 0, so a record sent as it is with NIM_MODIFY names no field to change. HasTrayIcon
// relies on that; a function that changes something has to set the flag for it.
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
    // A missing or hidden tray counts as one without icons, whatever child windows it still has.
    if (!tray || !IsWindowVisible(tray)) return icons;
    for (HWND icon : ChildWindowsOf(tray)) {
        if (ClassNameOf(icon) == kTrayIconClass && IsWindowVisible(icon)) icons.push_back(icon);
    }
    return icons;
}

// Finds the newest icon by place, since icons are laid out left to right as they are added: with
// left edges at 0, 24 and 48 it returns the one at 48. Null when no icon is shown.
HWND NewestIcon() {
    HWND newest = nullptr;
    // Below any real edge, so the first icon is taken even on a display with negative coordinates.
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

bool ChangeTrayIconTip(HWND owner, UINT id, const char* tip) {
    NOTIFYICONDATAA record = Record(owner, id);
    record.uFlags = NIF_TIP;
    lstrcpynA(record.szTip, tip, sizeof record.szTip);
    return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

bool ClickNewestTrayIcon(MouseButton button) {
    // Asked again each time: the window manager places the tray once it shows it.
    HWND icon = nullptr;
    POINT centre{};
    const bool reachable = WaitUntil([&] {
        icon = NewestIcon();
        if (!icon) return false;
        centre = CentreOf(icon);
        // The click goes to whatever window lies at that point, so the icon itself has to be the
        // one found there.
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
        // Unlike ShownIcons this keeps hidden icons, which a failure message should tell apart
        // from missing ones.
        if (ClassNameOf(icon) != kTrayIconClass) continue;
        GetWindowRect(icon, &rect);
        const POINT centre = CentreOf(icon);
        text << " " << static_cast<void*>(icon) << (IsWindowVisible(icon) ? " shown" : " hidden")
             << " at " << rect.left << "," << rect.top << " (centre "
             << (WindowFromPoint(centre) == icon ? "on it" : "covered") << ")";
    }
    return text.str();
}

namespace {

// A tooltip control of the tray's process that holds a tool for the icon window.
HWND TooltipOf(HWND icon) {
    // The icon is a child window, so its root is the tray window, whose process is the one to
    // search.
    const HWND tray = GetAncestor(icon, GA_ROOT);
    DWORD trayProcess = 0;
    GetWindowThreadProcessId(tray, &trayProcess);
    for (HWND window : TopLevelWindowsOf(trayProcess)) {
        if (ClassNameOf(window) == TOOLTIPS_CLASSA) return window;
    }
    return nullptr;
}

// Memory in another process, for the messages whose answer a pointer there receives.
class RemoteBuffer {
public:
    // Members are initialised in the order they are declared, so m_process is set before m_address
    // uses it. If the process cannot be opened or the memory not allocated, address() is null and
    // Read and Write return false.
    RemoteBuffer(DWORD processId, size_t size)
        : m_process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                processId)),
          m_size(size),
          m_address(m_process ? static_cast<BYTE*>(VirtualAllocEx(m_process, nullptr, size,
                                                                  MEM_COMMIT, PAGE_READWRITE))
                              : nullptr) {}
    ~RemoteBuffer() {
        // The memory is released through the process handle, so this comes before the handle is
        // closed. MEM_RELEASE requires a size of 0.
        if (m_address) VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
        if (m_process) CloseHandle(m_process);
    }
    // A copy would release the same memory and close the same handle twice.
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    BYTE* address() const { return m_address; }
    bool Write(size_t offset, const void* data, size_t size) const {
        return m_address && offset + size <= m_size &&
               WriteProcessMemory(m_process, m_address + offset, data, size, nullptr);
    }
    bool Read(size_t offset, void* data, size_t size) const {
        return m_address && offset + size <= m_size &&
               ReadProcessMemory(m_process, m_address + offset, data, size, nullptr);
    }

private:
    HANDLE m_process;
    size_t m_size;
    BYTE* m_address;
};

}  // namespace

// Finds the icon's tool in the tooltip control and has the control write its text into the remote
// buffer. Only the icon is waited for and the tip is read once, so a caller that expects a change
// has to poll.
std::optional<std::wstring> NewestTrayIconTip() {
    HWND icon = nullptr;
    if (!WaitUntil([&] { return (icon = NewestIcon()) != nullptr; })) return std::nullopt;
    const HWND tooltip = TooltipOf(icon);
    if (!tooltip) return std::nullopt;
    DWORD process = 0;
    GetWindowThreadProcessId(tooltip, &process);
    constexpr size_t kTextUnits = 1024;   // INFOTIPSIZE: the longest tip the control copies
    // The tool record lies at offset 0 and the text right behind it, with room for 1024 units.
    RemoteBuffer remote(process, sizeof(TTTOOLINFOW) + kTextUnits * sizeof(wchar_t));
    // An address in the tray's process: it is only handed to the control and must not be
    // dereferenced here.
    const auto text = reinterpret_cast<LPWSTR>(remote.address() + sizeof(TTTOOLINFOW));
    const int tools = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < tools; ++i) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // The control fills in the remote record for tool i, which is then read back. A tool that
        // belongs to another window, or that cannot be fetched, is passed over.
        if (!remote.Write(0, &tool, sizeof tool) ||
            !SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(remote.address())) ||
            !remote.Read(0, &tool, sizeof tool) || tool.hwnd != icon) {
            continue;
        }
        // The enumeration has overwritten the record, so the text pointer is set now and the
        // record written again before the text is asked for.
        tool.lpszText = text;
        std::vector<wchar_t> tip(kTextUnits, L'\0');
        // Clears the remote text first, so that a control that writes nothing leaves an empty tip.
        if (!remote.Write(0, &tool, sizeof tool) || !remote.Write(sizeof tool, tip.data(), tip.size() * 2))
            return std::nullopt;
        SendMessageW(tooltip, TTM_GETTEXTW, kTextUnits, reinterpret_cast<LPARAM>(remote.address()));
        // Reads 1023 of the 1024 units: the last one stays zero here and ends the string whatever
        // the control wrote.
        if (!remote.Read(sizeof tool, tip.data(), (tip.size() - 1) * sizeof(wchar_t))) return std::nullopt;
        return std::wstring(tip.data());
    }
    return std::nullopt;
}

void BroadcastTaskbarCreated() {
    // Registering the same name gives the same message number in every program of the session,
    // which is how the receivers recognise it.
    const UINT message = RegisterWindowMessageA("TaskbarCreated");
    DWORD_PTR ignored = 0;
    // The timeout holds for each window in turn, so a broadcast may take longer than five seconds;
    // a window that hangs is given up.
    SendMessageTimeoutA(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

}  // namespace e2e
