// Start-up and the message map of the main dialog, with the about box, the minimised
// window's icon, the ways of ending and a second start.
#include "ui/HotKeyDlg.h"

#include <iterator>

#include "catalogue/KeySetFile.h"
#include "ui/AboutDlg.h"
#include "ui/resource.h"

const MessageMapEntry<CHotKeyDlg> CHotKeyDlg::kMessageMap[] = {
    OnMessage<&CHotKeyDlg::OnTrayNotify>(WM_TRAYNOTIFY),
    OnMessage<&CHotKeyDlg::OnSysCommand>(win::kWmSysCommand),
    OnMessage<&CHotKeyDlg::OnPaint>(win::kWmPaint),
    OnMessage<&CHotKeyDlg::OnQueryDragIcon>(win::kWmQueryDragIcon),
    OnCommand<&CHotKeyDlg::AddTrayIcon>(ID_ADD_TRAY_ICON),
    OnCommand<&CHotKeyDlg::OnHide>(IDC_BTN_HIDE),
    OnCommand<&CHotKeyDlg::OnSelectProgram>(IDC_BTN_SELECT),
    OnCommand<&CHotKeyDlg::OnAdd>(IDC_BTN_ADD),
    OnCommand<&CHotKeyDlg::OnSave>(IDC_BTN_SAVE),
    OnCommand<&CHotKeyDlg::OnListDblClk>(IDC_LIST_KEYS, win::kLbnDblClk),
    OnMessage<&CHotKeyDlg::OnContextMenu>(win::kWmContextMenu),
    OnMessage<&CHotKeyDlg::OnHotKey>(win::kWmHotKey),
    OnMessage<&CHotKeyDlg::OnTimer>(win::kWmTimer),
    OnMessage<&CHotKeyDlg::OnReportLoad>(WM_REPORTLOAD),
    OnCommand<&CHotKeyDlg::OnExit>(IDC_BTN_EXIT),
    OnMessage<&CHotKeyDlg::OnDestroy>(win::kWmDestroy),
    OnCommand<&CHotKeyDlg::OnAutoRun>(IDC_BTN_AUTORUN),
    OnMessage<&CHotKeyDlg::OnDpiChanged>(win::kWmDpiChanged),
};

// Both member initialisers read m_platform, which comes from the base class, so they rely on
// CDialog being constructed first.
CHotKeyDlg::CHotKeyDlg(CWinApp& app)
    : CDialog(app, IDD_HOTKEY_DIALOG, nullptr),
      m_hIcon(m_platform.resources.LoadIconResource(IDR_MAINFRAME)),
      m_strKeySetPath(KeySetPathIn(m_platform.process.CurrentDirectory())) {}

CHotKeyDlg::~CHotKeyDlg() = default;

// The two messages with run-time numbers are compared first; a match sets result to 0 and returns
// true without consulting the table.
bool CHotKeyDlg::OnWndMsg(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                          std::intptr_t& result) {
    // Registered at run time, so they cannot stand in the table.
    if (message == m_platform.tray.TaskbarCreatedMessage()) {
        OnTaskbarCreated();
        result = 0;
        return true;
    }
    // 0 when it could not be registered, and WM_NULL must not bring the window forward.
    if (message != 0 && message == m_platform.oneCopy.ShowRunningCopyMessage()) {
        OnSecondStart();
        result = 0;
        return true;
    }
    return DispatchThroughMap<CHotKeyDlg>(kMessageMap, *this, message, wParam, lParam, result);
}

void CHotKeyDlg::OnTimer(unsigned nIDEvent, std::intptr_t) {
    if (nIDEvent == kHeldKeyTimer) OnHeldKeyTimer();
    if (nIDEvent == kTrayIconTimer) AddTrayIcon();
}

bool CHotKeyDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    const std::string aboutMenu = m_platform.resources.LoadStringResource(IDS_ABOUTBOX);
    if (!aboutMenu.empty())
        m_platform.windows.AppendAboutToSystemMenu(GetSafeHwnd(), IDM_ABOUTBOX,
                                                   ShownText::Fixed(aboutMenu));

    m_platform.windows.SendWindowMessage(GetSafeHwnd(), win::kWmSetIcon, win::kIconBig,
                                         static_cast<std::intptr_t>(m_hIcon));
    m_platform.windows.SendWindowMessage(GetSafeHwnd(), win::kWmSetIcon, win::kIconSmall,
                                         static_cast<std::intptr_t>(m_hIcon));

    AddTrayIcon();
    LoadKeySet();
    // LoadKeySet fills m_loadReport, so this test has to follow it; an empty report posts nothing.
    if (!m_loadReport.empty())
        m_platform.windows.PostWindowMessage(GetSafeHwnd(), WM_REPORTLOAD, 0, 0);
    NameControlsForScreenReaders();
    return true;
}

void CHotKeyDlg::OnSysCommand(unsigned nID, std::intptr_t) {
    // Windows uses the low four bits of a system command itself, so they are masked off before
    // comparing: 0xF012, a move by the caption, becomes 0xF010. IDM_ABOUTBOX can match only if its
    // own low four bits are zero.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout(m_app);
        dlgAbout.DoModal();
    } else {
        // The system's own commands, such as move, size and close, work only if they are passed on
        // here.
        Default();
    }
}

IconOrigin CentredIconOrigin(ClientSize client, int iconWidth, int iconHeight) {
    // The added 1 rounds an odd gap up: a client width of 101 and an icon of 32 give 70 / 2 = 35,
    // while a width of 100 gives 69 / 2 = 34. A client smaller than the icon gives a negative
    // origin, 20 and 32 giving -11 / 2 = -5.
    return {(client.width - iconWidth + 1) / 2, (client.height - iconHeight + 1) / 2};
}

void CHotKeyDlg::OnPaint() {
    // Only a minimised window draws its icon by hand; otherwise default handling does the
    // painting, and it must run before any paint is begun here.
    if (!m_platform.windows.IsMinimised(GetSafeHwnd())) {
        Default();
        return;
    }
    const PaintContext dc = m_platform.painting.BeginWindowPaint(GetSafeHwnd());
    // The background behind the icon is erased first, into the same paint context, since erasing
    // after DrawIconAt would wipe the icon out.
    m_platform.windows.SendWindowMessage(GetSafeHwnd(), win::kWmIconEraseBkgnd,
                                         static_cast<std::uintptr_t>(dc), 0);
    const int cxIcon = m_platform.metrics.SystemMetric(win::kSmCxIcon);
    const int cyIcon = m_platform.metrics.SystemMetric(win::kSmCyIcon);
    const IconOrigin origin =
        CentredIconOrigin(m_platform.painting.WindowClientSize(GetSafeHwnd()), cxIcon, cyIcon);
    m_platform.painting.DrawIconAt(dc, origin.x, origin.y, m_hIcon);
    m_platform.painting.EndWindowPaint(GetSafeHwnd(), dc);
}

IconHandle CHotKeyDlg::OnQueryDragIcon() { return m_hIcon; }

void CHotKeyDlg::ConfirmExit() {
    constexpr const char* kQuestion = "确定退出吗?";
    // Asked once at a time: another right press on the icon brings the question to the front.
    if (m_bAskingExit) {
        m_platform.messageBoxes.BringMessageBoxToFront(GetSafeHwnd(), kQuestion);
        return;
    }
    // A message box runs its own message loop, so this window still gets messages while the
    // question is open and ConfirmExit can be entered again. The flag sends such a call to the
    // branch above.
    m_bAskingExit = true;
    const int answer = MessageBox(kQuestion, "请确认！", win::kMbIconQuestion | win::kMbYesNo);
    // Cleared before the answer is looked at, so that after a No the question can be asked again.
    m_bAskingExit = false;
    if (answer != win::kIdYes) return;
    // The icon goes before the process does, as no later code of this dialog would run to remove
    // it. Nothing on this path calls SaveKeySet, so bindings added but not yet saved are not
    // written here.
    m_platform.tray.DeleteNotifyIcon(GetSafeHwnd(), IDI_TRAY);
    m_platform.process.ExitProcessNow(0);
}

void CHotKeyDlg::OnExit() { ConfirmExit(); }

// The user started the program again: this copy's window comes back, hidden or not.
void CHotKeyDlg::OnSecondStart() { m_platform.oneCopy.RestoreToFront(GetSafeHwnd()); }
