// The notification-area icon: added at start-up, and again every few seconds while the shell
// refuses it, and when Explorer comes back; redrawn when the scale changes; "隐藏" hides the window to it, a left click shows it
// again, a right click asks to end.
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

namespace {
constexpr const char* kTrayTip = "个人系统热键设置 v1.1";
// A few seconds: started from the Run key at logon, the program may add its icon before the
// taskbar answers.
constexpr unsigned kTrayIconRetryMilliseconds = 3000;
}

// The icon at the system's small-icon size for a DPI: 16 x 16 at 96.
TrayIconRecord CHotKeyDlg::TrayIconAt(unsigned dpi) {
    TrayIconRecord record;
    record.window = GetSafeHwnd();
    record.id = IDI_TRAY;
    record.flags = win::kNifMessage | win::kNifIcon | win::kNifTip;
    record.callbackMessage = WM_TRAYNOTIFY;
    record.iconResource = IDI_TRAY;
    record.iconWidth = m_platform.metrics.SystemMetricForDpi(win::kSmCxSmIcon, dpi);
    record.iconHeight = m_platform.metrics.SystemMetricForDpi(win::kSmCySmIcon, dpi);
    record.tip = kTrayTip;
    return record;
}

// An add fails where the shell has the icon already: TaskbarCreated also comes when the
// display's scale changes, and an add that timed out may have left the icon all the same.
void CHotKeyDlg::AddTrayIcon() {
    const TrayIconRecord record = TrayIconAt(m_platform.metrics.WindowDpi(GetSafeHwnd()));
    if (m_platform.tray.AddNotifyIcon(record) || m_platform.tray.ModifyNotifyIcon(record))
        m_platform.windows.StopWindowTimer(GetSafeHwnd(), kTrayIconTimer);
    else
        m_platform.windows.StartWindowTimer(GetSafeHwnd(), kTrayIconTimer, kTrayIconRetryMilliseconds);
}

// Explorer restarted, or the scale changed: without the icon a hidden window could never
// come back.
void CHotKeyDlg::OnTaskbarCreated() { AddTrayIcon(); }

// The display's scale changed: the icon is drawn anew at the new size, and the window
// system goes on to scale the window itself.
void CHotKeyDlg::OnDpiChanged(unsigned dpis, std::intptr_t) {
    m_platform.tray.ModifyNotifyIcon(TrayIconAt(dpis & 0xFFFF));
    Default();
}

void CHotKeyDlg::OnHide() { ShowWindow(win::kSwHide); }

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

void CHotKeyDlg::OnDestroy() { m_platform.tray.DeleteNotifyIcon(GetSafeHwnd(), IDI_TRAY); }
