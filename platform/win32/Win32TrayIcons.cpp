// The notification-area icon.
#include "platform/win32/ShellNotifyRecord.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32TrayIcons final : public TrayIcons {
public:
    explicit Win32TrayIcons(const TextCodePages& texts) : m_texts(texts) {}
    bool AddNotifyIcon(const TrayIconRecord& record) override;
    bool ModifyNotifyIcon(const TrayIconRecord& record) override;
    void DeleteNotifyIcon(WindowHandle window, unsigned id) override;
    unsigned TaskbarCreatedMessage() override;

private:
    // Shell_NotifyIconW, shell32's, loaded on first use; false when it cannot be.
    bool Notify(DWORD message, NOTIFYICONDATAW* data);

    // Not owned: it must outlive this object, which asks it for the program's code page at each
    // add and modify.
    const TextCodePages& m_texts;
    UINT m_taskbarCreated = 0;   // registered on first use
    LibraryFunction m_shellNotifyIcon = nullptr;
};

}  // namespace

bool Win32TrayIcons::Notify(DWORD message, NOTIFYICONDATAW* data) {
    if (!m_shellNotifyIcon) m_shellNotifyIcon = SystemLibraryFunction(L"shell32.dll", "Shell_NotifyIconW");
    using ShellNotifyIconCall = BOOL(WINAPI*)(DWORD, NOTIFYICONDATAW*);
    const auto shellNotifyIcon = reinterpret_cast<ShellNotifyIconCall>(m_shellNotifyIcon);
    // Without the function nothing is called; the member is still null then, so the next call
    // looks again.
    return shellNotifyIcon && shellNotifyIcon(message, data);
}

bool Win32TrayIcons::AddNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record, m_texts.program());
    return Notify(NIM_ADD, data.data());
}

bool Win32TrayIcons::ModifyNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record, m_texts.program());
    return Notify(NIM_MODIFY, data.data());
}

void Win32TrayIcons::DeleteNotifyIcon(WindowHandle window, unsigned id) {
    // The shell knows an icon by its window and id, so a removal needs no texts.
    NOTIFYICONDATAW data = ShellNotifyRecord::Removal(Hwnd(window), id);
    Notify(NIM_DELETE, &data);
}

unsigned Win32TrayIcons::TaskbarCreatedMessage() {
    // The same name gives the same number throughout the session: the message the taskbar
    // broadcasts when it is created anew and icons have to be added again. Zero is a failed
    // registration, so the next call tries again.
    if (!m_taskbarCreated) m_taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    return m_taskbarCreated;
}

std::unique_ptr<TrayIcons> MakeWin32TrayIcons(const TextCodePages& texts) {
    return std::make_unique<Win32TrayIcons>(texts);
}
