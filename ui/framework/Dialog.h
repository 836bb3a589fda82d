#pragma once
// Our thin dialog layer: the application object, modal dialogs with message maps,
// pre-translation of queued messages, data exchange with edit boxes, and the two kinds of
// message box. Only what the program uses.

#include <cstdint>
#include <string>

#include "platform/DialogClient.h"
#include "platform/Platform.h"
#include "platform/ShownText.h"
#include "platform/WinConstants.h"

class CDialog;

class CWinApp {
public:
    // The application is handed every service, which outlive it, and hands them to each
    // dialog.
    explicit CWinApp(const Platform& platform) : m_platform(platform) {}
    virtual ~CWinApp() = default;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start-up; FALSE ends the application instead of entering a message pump.
    virtual bool InitInstance() = 0;

    // The application's message box: captioned with the application title, owned by the
    // main window, with the exclamation icon when the type names no icon.
    int AfxMessageBox(const ShownText& text, unsigned type = win::kMbOk);

    // ID_HELP: asks the help engine for the help file beside the executable.
    void OnHelp();

    // The executable's name without its extension, which captions the message boxes: the
    // system's text, in its code page.
    ShownText ApplicationTitle() {
        return ShownText::System(m_platform.process.ApplicationTitle());
    }

    const Platform& platform() const { return m_platform; }

    CDialog* m_pMainWnd = nullptr;

private:
    const Platform& m_platform;
};

// Transfer between a dialog's edit boxes and its text members.
class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate)
        : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog& m_dialog;
    const bool m_bSaveAndValidate;
};

void DDX_Text(CDataExchange& exchange, int controlId, std::string& member);

class CDialog : public DialogClient {
public:
    CDialog(CWinApp& app, int templateId, CDialog* parent);
    ~CDialog() override = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog modally; the owner is the parent, else the application's main window.
    int DoModal();
    void EndDialog(int result);

    WindowHandle GetSafeHwnd() const { return m_hWnd; }
    void Attach(WindowHandle window) override { m_hWnd = window; }
    bool UpdateData(bool saveAndValidate = true);
    void ShowWindow(int command);
    // The window's own message box; a null caption shows the application title.
    int MessageBox(const ShownText& text, const char* caption = nullptr,
                   unsigned type = win::kMbOk);

    // The base does the dialog keys and turns F1 into the Help command.
    bool PreTranslateMessage(const QueuedMessage& message) override;

    // WM_INITDIALOG, then the derived class's message map, then OK and Cancel.
    bool WindowProcedure(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                         std::intptr_t& result) final;

protected:
    // The base fills the controls from the members and returns TRUE.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& exchange);
    // The derived class's message map; false when it has no entry.
    virtual bool OnWndMsg(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                          std::intptr_t& result);
    virtual void OnOK();
    virtual void OnCancel();
    // From inside a handler: leave the current message to the default processing.
    void Default() { m_bDefault = true; }

    int AfxMessageBox(const ShownText& text, unsigned type = win::kMbOk) {
        return m_app.AfxMessageBox(text, type);
    }

    CWinApp& m_app;
    // The application's services, for the framework and the derived dialog alike.
    const Platform& m_platform;

private:
    friend void DDX_Text(CDataExchange&, int, std::string&);
    int m_nIDTemplate;
    CDialog* m_pParentWnd;
    WindowHandle m_hWnd = 0;
    bool m_bDefault = false;
};
