/*
 * Builds the about box from its dialog template, without a parent.
 */
#include "ui/AboutDlg.h"

#include "ui/resource.h"

CAboutDlg::CAboutDlg(CWinApp& app) : CDialog(app, IDD_ABOUTBOX, nullptr) {}

CAboutDlg::~CAboutDlg() = default;
