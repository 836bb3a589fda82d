#pragma once
// Hotkeys and the shell: system-wide hotkeys, opening a file, the notification-area icon.

#include <string>

#include "platform/Handles.h"

// The notification-area icon record, the fields the program fills.
struct TrayIconRecord {
    WindowHandle window = 0;
    unsigned id = 0;
    unsigned flags = 0;
    unsigned callbackMessage = 0;
    unsigned iconResource = 0;   // loaded at the size below, handed to the shell, destroyed after
    int iconWidth = 16;          // the system's small-icon size at the window's DPI
    int iconHeight = 16;
    std::string tip;             // cut to 63 bytes and a terminator
};

class HotKeyShell {
public:
    virtual ~HotKeyShell() = default;

    // Modifiers are MOD_ flags; true when the combination was registered.
    virtual bool RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                                      unsigned virtualKey) = 0;
    virtual void UnregisterGlobalHotKey(WindowHandle window, int id) = 0;

    // ShellExecute with "open", empty parameters and directory, SW_SHOW, and no box of the
    // shell's own. 0 when the file was opened; otherwise the Win32 error that says why.
    virtual unsigned long OpenWithShell(WindowHandle owner, const std::string& file) = 0;
    // The system's text for a Win32 error, in the system's language, without its line end;
    // empty when the system has none.
    virtual std::string SystemErrorText(unsigned long error) = 0;
    // True while the key is down, wherever it was pressed.
    virtual bool IsKeyDown(unsigned virtualKey) = 0;
    virtual void AddNotifyIcon(const TrayIconRecord& record) = 0;
    // NIM_MODIFY: the shell's icon of the record's window and identifier takes its fields.
    virtual void ModifyNotifyIcon(const TrayIconRecord& record) = 0;
    virtual void DeleteNotifyIcon(WindowHandle window, unsigned id) = 0;
    // The message the shell broadcasts when the taskbar is created anew.
    virtual unsigned TaskbarCreatedMessage() = 0;
};
