// The notification-area icon.
#include "platform/win32/ShellNotifyRecord.h"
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
    UINT m_taskbarCreated = 0;   // registered on first use
};

}  // namespace

void Win32TrayIcons::AddNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record);
    Shell_NotifyIconA(NIM_ADD, data.data());
}

void Win32TrayIcons::ModifyNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record);
    Shell_NotifyIconA(NIM_MODIFY, data.data());
}

void Win32TrayIcons::DeleteNotifyIcon(WindowHandle window, unsigned id) {
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = Hwnd(window);
    data.uID = id;
    Shell_NotifyIconA(NIM_DELETE, &data);
}

unsigned Win32TrayIcons::TaskbarCreatedMessage() {
    if (!m_taskbarCreated) m_taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    return m_taskbarCreated;
}

std::unique_ptr<TrayIcons> MakeWin32TrayIcons() { return std::make_unique<Win32TrayIcons>(); }
