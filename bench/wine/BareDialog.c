/* The bare dialog the whole-process benchmark holds Keyrunner.exe against: Keyrunner's own
   resources (the main dialog's form with its controls, the icons, the manifest), the same
   notification-area icon and one hotkey, Ctrl plus the key given, that opens the file given
   through the shell. Nothing else: no key set, no framework, no C++ library.
   Command line: <virtual key> <file to open>. */
#include "platform/win32/WindowsApi.h"
#include <shellapi.h>
#include <stdlib.h>

#include "ui/resource.h"

enum { kHotKeyId = 1000, kTrayMessage = WM_APP + 1000 };

static UINT g_virtualKey;
static const char* g_file;

static void ChangeTrayIcon(HWND window, DWORD change) {
    NOTIFYICONDATAA data;
    ZeroMemory(&data, sizeof data);
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = window;
    data.uID = IDI_TRAY;
    if (change == NIM_ADD) {
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.uCallbackMessage = kTrayMessage;
        data.hIcon = (HICON)LoadImageA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDI_TRAY),
                                       IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
        lstrcpynA(data.szTip, "Keyrunner", sizeof data.szTip);
    }
    Shell_NotifyIconA(change, &data);
    if (data.hIcon) DestroyIcon(data.hIcon);
}

static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG: {
        const HICON icon = LoadIconA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_MAINFRAME));
        SendMessageA(window, WM_SETICON, ICON_BIG, (LPARAM)icon);
        SendMessageA(window, WM_SETICON, ICON_SMALL, (LPARAM)icon);
        ChangeTrayIcon(window, NIM_ADD);
        RegisterHotKey(window, kHotKeyId, MOD_CONTROL, g_virtualKey);
        return TRUE;
    }
    case WM_HOTKEY:
        if (wParam == kHotKeyId) ShellExecuteA(window, "open", g_file, "", "", SW_SHOW);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDC_BTN_EXIT) EndDialog(window, 0);
        return TRUE;
    case WM_DESTROY:
        ChangeTrayIcon(window, NIM_DELETE);
        return TRUE;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)previous;
    (void)commandLine;
    (void)show;
    if (__argc != 3) return 2;
    g_virtualKey = (UINT)strtoul(__argv[1], NULL, 10);
    g_file = __argv[2];
    return (int)DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_HOTKEY_DIALOG), NULL, DialogProc, 0);
}
