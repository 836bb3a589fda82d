#pragma once
#include "ui/framework/Dialog.h"
#include "ui/resource.h"

// The about box, from the system menu. It has nothing to exchange and no handlers.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWinApp& app) : CDialog(app, IDD_ABOUTBOX, nullptr) {}
};
