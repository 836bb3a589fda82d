#pragma once
// Resource identifiers, shared by Keyrunner.rc and the C++ code. Plain #defines only:
// windres reads this file too, and the portable code must not need <windows.h> for it.

// Dialog templates and strings.
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_HOTKEY_DIALOG 102

// Icons.
#define IDR_MAINFRAME 128  // window icon
#define IDI_TRAY 135       // notification-area icon; also the icon's identifier there
#define IDI_ABOUT 140      // about box picture

// System-menu command; its low four bits are clear, as system commands require.
#define IDM_ABOUTBOX 0x0010

// The command that adds the notification-area icon again; no control sends it.
#define ID_ADD_TRAY_ICON 1000

// The choices of a list line's context menu: what its binding does while its program runs.
#define ID_IF_RUNNING_START_EACH_TIME 1100
#define ID_IF_RUNNING_SWITCH 1101

// Controls of the main dialog.
#define IDC_BTN_HIDE 1002
#define IDC_LIST_KEYS 1003
#define IDC_EDIT_HOTKEY 1004
#define IDC_BTN_ADD 1005
#define IDC_EDIT_PATH 1006
#define IDC_STATIC_HINT 1007
#define IDC_BTN_SELECT 1008
#define IDC_BTN_SAVE 1013
#define IDC_BTN_EXIT 1016
#define IDC_BTN_AUTORUN 1017

// Controls without an identifier of their own. Some Windows headers define it already.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
