#pragma once
#include "ui/framework/Dialog.h"

// The about box, from the system menu. It has nothing to exchange and no handlers.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWinApp& app);
    ~CAboutDlg() override;
};
