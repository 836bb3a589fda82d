// The portable code names Win32 numbers without <windows.h>; here they meet the real ones.

#include "platform/WinConstants.h"

#include "platform/win32/WindowsApi.h"

static_assert(win::kWmDestroy == WM_DESTROY);
static_assert(win::kWmPaint == WM_PAINT);
static_assert(win::kWmClose == WM_CLOSE);
static_assert(win::kWmContextMenu == WM_CONTEXTMENU);
static_assert(win::kWmQueryDragIcon == WM_QUERYDRAGICON);
static_assert(win::kWmIconEraseBkgnd == WM_ICONERASEBKGND);
static_assert(win::kWmSetIcon == WM_SETICON);
static_assert(win::kWmKeyDown == WM_KEYDOWN);
static_assert(win::kWmSysKeyDown == WM_SYSKEYDOWN);
static_assert(win::kWmInitDialog == WM_INITDIALOG);
static_assert(win::kWmCommand == WM_COMMAND);
static_assert(win::kWmSysCommand == WM_SYSCOMMAND);
static_assert(win::kWmTimer == WM_TIMER);
static_assert(win::kWmHotKey == WM_HOTKEY);
static_assert(win::kWmDpiChanged == WM_DPICHANGED);
static_assert(win::kWmMouseMove == WM_MOUSEMOVE);
static_assert(win::kWmLButtonDown == WM_LBUTTONDOWN);
static_assert(win::kWmLButtonUp == WM_LBUTTONUP);
static_assert(win::kWmLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(win::kWmRButtonDown == WM_RBUTTONDOWN);
static_assert(win::kWmRButtonUp == WM_RBUTTONUP);
static_assert(win::kWmMButtonDown == WM_MBUTTONDOWN);
static_assert(win::kWmApp == WM_APP);

// Notification codes come in the high word of WM_COMMAND's wParam. BN_CLICKED is 0, as is that
// word for a menu choice.
static_assert(win::kBnClicked == BN_CLICKED);
static_assert(win::kLbnDblClk == LBN_DBLCLK);

static_assert(win::kVkBack == VK_BACK);
static_assert(win::kVkTab == VK_TAB);
static_assert(win::kVkReturn == VK_RETURN);
static_assert(win::kVkEscape == VK_ESCAPE);
static_assert(win::kVkDelete == VK_DELETE);
static_assert(win::kVkF1 == VK_F1);
static_assert(win::kVkF2 == VK_F2);
static_assert(win::kVkF4 == VK_F4);
static_assert(win::kVkF10 == VK_F10);
static_assert(win::kVkF12 == VK_F12);

static_assert(win::kModControl == MOD_CONTROL);
// Keeps a held key from sending WM_HOTKEY again and again.
static_assert(win::kModNoRepeat == MOD_NOREPEAT);

static_assert(win::kMbOk == MB_OK);
static_assert(win::kMbYesNo == MB_YESNO);
static_assert(win::kMbIconQuestion == MB_ICONQUESTION);
static_assert(win::kMbIconExclamation == MB_ICONEXCLAMATION);
// The masks take a style apart: MB_YESNO | MB_ICONQUESTION is 0x24, of which MB_TYPEMASK (0xF)
// leaves 4, the buttons, and MB_ICONMASK (0xF0) leaves 0x20, the icon.
static_assert(win::kMbIconMask == MB_ICONMASK);
static_assert(win::kMbTypeMask == MB_TYPEMASK);
static_assert(win::kIdOk == IDOK);
static_assert(win::kIdCancel == IDCANCEL);
static_assert(win::kIdYes == IDYES);
static_assert(win::kIdNo == IDNO);

static_assert(win::kSwHide == SW_HIDE);
static_assert(win::kSwShow == SW_SHOW);

// This is -1, so a list box's answer has to be kept signed to be compared with it.
static_assert(win::kLbErr == LB_ERR);

static_assert(win::kNifMessage == NIF_MESSAGE);
static_assert(win::kNifIcon == NIF_ICON);
static_assert(win::kNifTip == NIF_TIP);

static_assert(win::kIconSmall == ICON_SMALL);
static_assert(win::kIconBig == ICON_BIG);

static_assert(win::kSmCxIcon == SM_CXICON);
static_assert(win::kSmCyIcon == SM_CYICON);
static_assert(win::kSmCxSmIcon == SM_CXSMICON);
static_assert(win::kSmCySmIcon == SM_CYSMICON);

static_assert(win::kOfnOverwritePrompt == OFN_OVERWRITEPROMPT);
static_assert(win::kOfnNoChangeDir == OFN_NOCHANGEDIR);
// Makes the file dialog give back the path of a chosen .lnk itself, not of its target.
static_assert(win::kOfnNoDereferenceLinks == OFN_NODEREFERENCELINKS);

// The registry functions return such codes directly, without GetLastError; OpenWithShell returns
// them too.
static_assert(win::kErrorSuccess == ERROR_SUCCESS);
static_assert(win::kErrorAccessDenied == ERROR_ACCESS_DENIED);
static_assert(win::kErrorFileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(win::kErrorPathNotFound == ERROR_PATH_NOT_FOUND);
static_assert(win::kErrorNoAssociation == ERROR_NO_ASSOCIATION);

// IDC_STATIC lives in the resource headers (winres.h), not in <windows.h>: it is -1 there.
