// The notification-area icon of the main dialog.
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

namespace {
constexpr const char* kTrayTip = "个人系统热键设置 v1.1";
}

void CHotKeyDlg::AddTrayIcon() {
    TrayIconRecord record;
    record.window = GetSafeHwnd();
    record.id = IDI_TRAY;
    record.flags = win::kNifMessage | win::kNifIcon | win::kNifTip;
    record.callbackMessage = WM_TRAYNOTIFY;
    record.iconResource = IDI_TRAY;
    record.tip = kTrayTip;
    m_platform.AddNotifyIcon(record);
}

// Explorer restarted: without the icon a hidden window could never come back.
void CHotKeyDlg::OnTaskbarCreated() { AddTrayIcon(); }

std::intptr_t CHotKeyDlg::OnTrayNotify(std::uintptr_t, std::intptr_t lParam) {
    switch (static_cast<unsigned>(lParam)) {
    case win::kWmLButtonDown:
        ShowWindow(win::kSwShow);
        break;
    case win::kWmRButtonDown:
        ConfirmExit();
        break;
    default:
        break;
    }
    return 0;
}

void CHotKeyDlg::OnDestroy() { m_platform.DeleteNotifyIcon(GetSafeHwnd(), IDI_TRAY); }
