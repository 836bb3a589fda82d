#include "ui/framework/Dialog.h"

int CWinApp::AfxMessageBox(const ShownText& text, unsigned type) {
    if ((type & win::kMbIconMask) == 0) type |= win::kMbIconExclamation;
    const WindowHandle owner = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : 0;
    return m_platform.messageBoxes.ShowMessageBox(owner, text, ApplicationTitle(), type);
}

void CWinApp::OnHelp() {
    m_platform.process.ShowHelp(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : 0);
}

void DDX_Text(CDataExchange& exchange, int controlId, std::string& member) {
    CDialog& dialog = exchange.m_dialog;
    if (exchange.m_bSaveAndValidate)
        member = dialog.m_platform.controls.ControlText(dialog.m_hWnd, controlId);
    else
        dialog.m_platform.controls.SetControlText(dialog.m_hWnd, controlId, member);
}

CDialog::CDialog(CWinApp& app, int templateId, CDialog* parent)
    : m_app(app),
      m_platform(app.platform()),
      m_nIDTemplate(templateId),
      m_pParentWnd(parent) {}

int CDialog::DoModal() {
    CDialog* owner = m_pParentWnd ? m_pParentWnd : m_app.m_pMainWnd;
    const WindowHandle ownerWindow = (owner && owner != this) ? owner->GetSafeHwnd() : 0;
    const int result = m_platform.modalRuns.RunModal(*this, m_nIDTemplate, ownerWindow);
    m_hWnd = 0;
    return result;
}

void CDialog::EndDialog(int result) { m_platform.modalRuns.EndModal(m_hWnd, result); }

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return true;
}

void CDialog::ShowWindow(int command) { m_platform.windows.ShowWindowCommand(m_hWnd, command); }

int CDialog::MessageBox(const ShownText& text, const char* caption, unsigned type) {
    const ShownText shownCaption = caption ? ShownText(caption) : m_app.ApplicationTitle();
    return m_platform.messageBoxes.ShowMessageBox(m_hWnd, text, shownCaption, type);
}

bool CDialog::PreTranslateMessage(const QueuedMessage& message) {
    if (message.message == win::kWmKeyDown && message.wParam == win::kVkF1 &&
        !m_platform.keyState.AnyModifierDown()) {
        m_app.OnHelp();
        return true;
    }
    return m_platform.modalRuns.HandleDialogKeys(m_hWnd, message);
}

bool CDialog::WindowProcedure(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                              std::intptr_t& result) {
    if (message == win::kWmInitDialog) {
        result = OnInitDialog() ? 1 : 0;
        return true;
    }
    // A handler that opens a box can re-enter this function for the same dialog, so the flag is
    // saved and restored around the call. If the handler called Default(), handled is false even
    // though the map had an entry, and the message goes on to the checks below.
    const bool outerDefault = m_bDefault;
    m_bDefault = false;
    bool handled = OnWndMsg(message, wParam, lParam, result) && !m_bDefault;
    m_bDefault = outerDefault;
    if (handled) return true;
    if (message == win::kWmCommand && (wParam >> 16) == win::kBnClicked) {
        const unsigned id = wParam & 0xFFFF;
        if (id == static_cast<unsigned>(win::kIdOk)) {
            OnOK();
            result = 0;
            return true;
        }
        if (id == static_cast<unsigned>(win::kIdCancel)) {
            OnCancel();
            result = 0;
            return true;
        }
    }
    return false;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnWndMsg(unsigned, std::uintptr_t, std::intptr_t, std::intptr_t&) { return false; }

void CDialog::OnOK() {
    // The controls are read before the dialog ends, while they still exist. Cancel skips this,
    // leaving the members as they were.
    UpdateData(true);
    EndDialog(win::kIdOk);
}

void CDialog::OnCancel() { EndDialog(win::kIdCancel); }
