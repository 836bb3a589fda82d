#pragma once
#include "ui/framework/Dialog.h"

// The application: its whole working life is the modal run of the main dialog.
class CHotKeyApp : public CWinApp {
public:
    explicit CHotKeyApp(const Platform& platform);
    ~CHotKeyApp() override;

    // Runs the main dialog and returns FALSE, so the application ends with it. While
    // another copy runs in the session, shows that one's window instead.
    bool InitInstance() override;
};
