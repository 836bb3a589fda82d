#include "app/HotKeyApp.h"

#include "system/StartDirectory.h"
#include "ui/HotKeyDlg.h"

CHotKeyApp::CHotKeyApp(Platform& platform) : CWinApp(platform) {}

CHotKeyApp::~CHotKeyApp() = default;

bool CHotKeyApp::InitInstance() {
    // A start through the logon entry names the directory of the key set to use.
    ApplyStartDirectory(platform(), platform().LeadByteTable());

    CHotKeyDlg dlg(*this);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
