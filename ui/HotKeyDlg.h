#pragma once
// The main dialog: the list of bindings, the editing of a new one, the notification-area
// icon, the two ways of ending, and the logon start entry. Every handler is reached through
// the message map in HotKeyDlg.cpp; each flow's handlers live in a file of ui/ named for the
// flow, as the README's code map lists them.

#include <cstdint>
#include <map>
#include <string>

#include "catalogue/HeldHotKeys.h"
#include "catalogue/KeySetFile.h"
#include "ui/framework/Dialog.h"
#include "ui/framework/MessageMap.h"

// The private message of the notification-area icon.
inline constexpr unsigned WM_TRAYNOTIFY = win::kWmApp + 1000;
// Posted at initialisation when the load has something to say (bindings that got no
// hotkey, a file too large to be a key set, a link to no file): by the time it arrives the
// modal run has shown the window, and the box comes over it.
inline constexpr unsigned WM_REPORTLOAD = win::kWmApp + 1001;
// The window's timers, each of one flow: the one that looks for the release of a held
// hotkey, and the one that adds the notification-area icon again while the shell refuses it.
inline constexpr unsigned kHeldKeyTimer = 1;
inline constexpr unsigned kTrayIconTimer = 2;

class CHotKeyDlg : public CDialog {
public:
    explicit CHotKeyDlg(CWinApp& app);
    ~CHotKeyDlg() override;

    // The key box takes the function key pressed in it, and Delete in the list deletes the
    // selected line.
    bool PreTranslateMessage(const QueuedMessage& message) override;

    // The load keeps the text of its report: the bindings it could not register, or why the
    // file was not read (catalogue/KeySetFile.h does the reading and writing).
    void LoadKeySet();
    void SaveKeySet();

    // Asks "确定退出吗?"; on Yes removes the icon and ends the process with status 0.
    void ConfirmExit();

    // Adds the notification-area icon, or modifies it where the shell has it already; while
    // the shell takes neither, kTrayIconTimer tries again every few seconds.
    void AddTrayIcon();

    // Names the list and the two boxes for screen readers.
    void NameControlsForScreenReaders();

protected:
    // Handlers, bound by the message map.

    // Start-up, the message map, the about box, the minimised window's icon, the ways of
    // ending, a second start.
    bool OnInitDialog() override;
    bool OnWndMsg(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                  std::intptr_t& result) override;
    // Hands each timer to its flow.
    void OnTimer(unsigned nIDEvent, std::intptr_t lParam);
    void OnSysCommand(unsigned nID, std::intptr_t lParam);
    void OnPaint();
    IconHandle OnQueryDragIcon();
    void OnExit();
    void OnSecondStart();

    // A hotkey opens its file, once while the key is held.
    std::intptr_t OnHotKey(std::uintptr_t wParam, std::intptr_t lParam);
    void OnHeldKeyTimer();

    // The start-up report and "保存".
    void OnReportLoad();
    void OnSave();

    // The program choice, Add, Delete.
    void DoDataExchange(CDataExchange& exchange) override;
    void OnSelectProgram();
    void OnAdd();
    void OnListDblClk();

    // The menu of a line: what its binding does while its program runs.
    std::intptr_t OnContextMenu(std::uintptr_t wParam, std::intptr_t lParam);

    // The icon, hiding to it and showing from it.
    std::intptr_t OnTrayNotify(std::uintptr_t wParam, std::intptr_t lParam);
    void OnHide();
    void OnDestroy();
    void OnTaskbarCreated();
    // WM_DPICHANGED: the new DPI in the low word (x) and the high word (y).
    void OnDpiChanged(unsigned dpis, std::intptr_t suggestedRect);

    // "设置成开机启动": the logon entry.
    void OnAutoRun();

public:
    IconHandle m_hIcon;
    std::string m_strFilePath;
    std::string m_strFileName;
    std::string m_strHotKey;
    std::int32_t m_nAddCount = 0;
    // The key set file of the directory current when the dialog was made (at start-up,
    // after the start directory): every load and save uses it, wherever the current
    // directory goes later. UTF-16, as the folder's name may be in any script.
    std::u16string m_strKeySetPath;
    // The file as this copy last read or wrote it: a save tells another program's change.
    KnownKeySet m_keySetOnDisk;

private:
    ShownText m_loadReport;   // until it is shown
    HeldHotKeys m_heldHotKeys;
    // The boxes that presses from outside the window opened and that are still open: per
    // binding identifier the text of its "无法打开" box, and the exit question.
    std::map<std::int32_t, ShownText> m_openFailureBoxes;
    bool m_bAskingExit = false;
    TrayIconRecord TrayIconAt(unsigned dpi);
    // The wait between two tries of a file another program holds.
    PauseFor PauseAnswering();
    // Delete pressed in the list; true when the message was that key.
    bool TakeDeleteKey(const QueuedMessage& message);

    static const MessageMapEntry<CHotKeyDlg> kMessageMap[];
};

// Where the minimised window draws its icon: centred, the division truncating toward zero.
struct IconOrigin {
    int x;
    int y;
};
IconOrigin CentredIconOrigin(ClientSize client, int iconWidth, int iconHeight);
