#pragma once
// The shell's notification record for a TrayIconRecord: the first form of the Unicode
// record (152 bytes, a tip of 64 UTF-16 units), so that the tip reads the same on any code
// page, and the icon loaded from the executable at the record's size. The icon lives as
// long as this object; the shell keeps a copy of its own.

#include "platform/AnsiCodePage.h"
#include "platform/TrayIcons.h"
#include "platform/win32/WindowsApi.h"

class ShellNotifyRecord {
public:
    // The tip is turned into UTF-16 from the program's code page.
    ShellNotifyRecord(const TrayIconRecord& record, const AnsiCodePage& programCodePage);
    ~ShellNotifyRecord();
    ShellNotifyRecord(const ShellNotifyRecord&) = delete;
    ShellNotifyRecord& operator=(const ShellNotifyRecord&) = delete;

    NOTIFYICONDATAW* data() { return &m_data; }

    // Size, window and identifier: all that a removal gives.
    static NOTIFYICONDATAW Removal(HWND window, UINT id);

private:
    NOTIFYICONDATAW m_data{};
};
