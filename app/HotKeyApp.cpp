#include "app/HotKeyApp.h"

#include "system/StartDirectory.h"
#include "ui/HotKeyDlg.h"

CHotKeyApp::CHotKeyApp(const Platform& platform) : CWinApp(platform) {}

CHotKeyApp::~CHotKeyApp() = default;

bool CHotKeyApp::InitInstance() {
    // One copy per session: a second start, the logon entry's too, brings the running copy
    // forward and ends before it registers, shows or reads anything.
    if (!platform().oneCopy.ClaimOneCopyPerSession()) {
        platform().oneCopy.AskRunningCopyToShow();
        return false;
    }
    // A start through the logon entry names the directory of the key set to use.
    ApplyStartDirectory(platform().process);

    CHotKeyDlg dlg(*this);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
