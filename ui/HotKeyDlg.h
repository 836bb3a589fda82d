#pragma once
// The main dialog: the list of bindings, the editing of a new one, the notification-area
// icon, the two ways of ending, and the logon start entry. Every handler is reached through
// the message map in HotKeyDlg.cpp.

#include <cstdint>
#include <string>

#include "catalogue/HeldHotKeys.h"
#include "ui/framework/Dialog.h"
#include "ui/framework/MessageMap.h"

// The private message of the notification-area icon.
inline constexpr unsigned WM_TRAYNOTIFY = win::kWmApp + 1000;
// Posted at initialisation when loaded bindings got no hotkey: by the time it arrives the
// modal run has shown the window, and the box that names them comes over it.
inline constexpr unsigned WM_REPORTUNREGISTERED = win::kWmApp + 1001;
// The timer that looks for the release of a held hotkey.
inline constexpr unsigned kHeldKeyTimer = 1;

class CHotKeyDlg : public CDialog {
public:
    explicit CHotKeyDlg(CWinApp& app, CDialog* parent = nullptr);
    ~CHotKeyDlg() override;

    bool PreTranslateMessage(const QueuedMessage& message) override;

    // The key set file (catalogue/KeySetFile.h does the reading and writing). The load
    // keeps the text that names the bindings it could not register, for the report.
    void LoadKeySet();
    void SaveKeySet();

    // Asks "确定退出吗?"; on Yes removes the icon and ends the process with status 0.
    void ConfirmExit();

    // Adds the notification-area icon; its result is not looked at.
    void AddTrayIcon();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnWndMsg(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                  std::intptr_t& result) override;

    // Handlers, bound by the message map.
    std::intptr_t OnTrayNotify(std::uintptr_t wParam, std::intptr_t lParam);
    void OnSysCommand(unsigned nID, std::intptr_t lParam);
    void OnPaint();
    IconHandle OnQueryDragIcon();
    void OnHide();
    void OnSelectProgram();
    void OnAdd();
    void OnSave();
    void OnListDblClk();
    std::intptr_t OnHotKey(std::uintptr_t wParam, std::intptr_t lParam);
    void OnTimer(unsigned nIDEvent, std::intptr_t lParam);
    void OnReportUnregistered();
    void OnExit();
    void OnDestroy();
    void OnAutoRun();
    void OnTaskbarCreated();
    void OnSecondStart();
    // WM_DPICHANGED: the new DPI in the low word (x) and the high word (y).
    void OnDpiChanged(unsigned dpis, std::intptr_t suggestedRect);

public:
    IconHandle m_hIcon;
    std::string m_strFilePath;
    std::string m_strFileName;
    std::string m_strHotKey;
    std::int32_t m_nAddCount = 0;
    // The key set file of the directory current when the dialog was made (at start-up,
    // after the start directory): every load and save uses it, wherever the current
    // directory goes later.
    std::string m_strKeySetPath;

private:
    std::string m_strUnregistered;   // the report of the load, until it is shown
    HeldHotKeys m_heldHotKeys;
    TrayIconRecord TrayIconAt(unsigned dpi);

    static const MessageMapEntry<CHotKeyDlg> kMessageMap[];
};

// Where the minimised window draws its icon: centred, the division truncating toward zero.
struct IconOrigin {
    int x;
    int y;
};
IconOrigin CentredIconOrigin(ClientSize client, int iconWidth, int iconHeight);
