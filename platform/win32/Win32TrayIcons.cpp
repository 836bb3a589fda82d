// The notification-area icon.
#include "platform/win32/ShellNotifyRecord.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32TrayIcons final : public TrayIcons {
public:
    void AddNotifyIcon(const TrayIconRecord& record) override;
    void ModifyNotifyIcon(const TrayIconRecord& record) override;
    void DeleteNotifyIcon(WindowHandle window, unsigned id) override;
    unsigned TaskbarCreatedMessage() override;

private:
    // Shell_NotifyIconA, shell32's, loaded on first use; false when it cannot be.
    bool Notify(DWORD message, NOTIFYICONDATAA* data);

    UINT m_taskbarCreated = 0;   // registered on first use
    LibraryFunction m_shellNotifyIcon = nullptr;
};

}  // namespace

bool Win32TrayIcons::Notify(DWORD message, NOTIFYICONDATAA* data) {
    if (!m_shellNotifyIcon) m_shellNotifyIcon = SystemLibraryFunction(L"shell32.dll", "Shell_NotifyIconA");
    using ShellNotifyIconCall = BOOL(WINAPI*)(DWORD, NOTIFYICONDATAA*);
    const auto shellNotifyIcon = reinterpret_cast<ShellNotifyIconCall>(m_shellNotifyIcon);
    return shellNotifyIcon && shellNotifyIcon(message, data);
}

void Win32TrayIcons::AddNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record);
    Notify(NIM_ADD, data.data());
}

void Win32TrayIcons::ModifyNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record);
    Notify(NIM_MODIFY, data.data());
}

void Win32TrayIcons::DeleteNotifyIcon(WindowHandle window, unsigned id) {
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = Hwnd(window);
    data.uID = id;
    Notify(NIM_DELETE, &data);
}

unsigned Win32TrayIcons::TaskbarCreatedMessage() {
    if (!m_taskbarCreated) m_taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    return m_taskbarCreated;
}

std::unique_ptr<TrayIcons> MakeWin32TrayIcons() { return std::make_unique<Win32TrayIcons>(); }
