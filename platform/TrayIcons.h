#pragma once
// The notification-area icon.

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
    std::string tip;             // a text of the program (code page 936); the shell keeps 63
                                 // characters of it
};

class TrayIcons {
public:
    virtual ~TrayIcons() = default;

    // Each true when the shell took the call. NIM_ADD fails for an icon the shell has already
    // and while the taskbar does not answer (at logon, while Explorer starts).
    virtual bool AddNotifyIcon(const TrayIconRecord& record) = 0;
    // NIM_MODIFY: the shell's icon of the record's window and identifier takes its fields;
    // fails where the shell has no such icon.
    virtual bool ModifyNotifyIcon(const TrayIconRecord& record) = 0;
    virtual void DeleteNotifyIcon(WindowHandle window, unsigned id) = 0;
    // The message the shell broadcasts when the taskbar is created anew.
    virtual unsigned TaskbarCreatedMessage() = 0;
};
