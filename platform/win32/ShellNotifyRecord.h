#pragma once
// The shell's notification record for a TrayIconRecord: the first, 88-byte form with an
// ANSI tip, and the icon loaded from the executable at the record's size. The icon lives
// as long as this object; the shell keeps a copy of its own.

#include "platform/TrayIcons.h"
#include "platform/win32/WindowsApi.h"

class ShellNotifyRecord {
public:
    explicit ShellNotifyRecord(const TrayIconRecord& record);
    ~ShellNotifyRecord();
    ShellNotifyRecord(const ShellNotifyRecord&) = delete;
    ShellNotifyRecord& operator=(const ShellNotifyRecord&) = delete;

    NOTIFYICONDATAA* data() { return &m_data; }

private:
    NOTIFYICONDATAA m_data{};
};
