/*
 * Fills the shell's record on top of the one Removal makes, so that window and identifier are set
 * in one place for every use, and owns the icon it loads until destruction.
 */
#include "platform/win32/ShellNotifyRecord.h"

#include <string>

#include "platform/win32/WideChars.h"

static_assert(NOTIFYICONDATAW_V1_SIZE == 152, "the shell takes the first form of the record");

ShellNotifyRecord::ShellNotifyRecord(const TrayIconRecord& record,
                                     const AnsiCodePage& programCodePage)
    : m_data(Removal(Hwnd(record.window), record.id)) {
    m_data.uFlags = record.flags;
    m_data.uCallbackMessage = record.callbackMessage;
    m_data.hIcon = static_cast<HICON>(LoadImageW(ExecutableInstance(),
                                                 MAKEINTRESOURCEW(record.iconResource), IMAGE_ICON,
                                                 record.iconWidth, record.iconHeight,
                                                 LR_DEFAULTCOLOR));
    const std::u16string tip = programCodePage.Utf16FromAnsi(record.tip);
    // The 64 includes the terminator, so a longer tip is cut to 63 units.
    lstrcpynW(m_data.szTip, WideChars(tip), 64);
}

ShellNotifyRecord::~ShellNotifyRecord() {
    if (m_data.hIcon) DestroyIcon(m_data.hIcon);
}

NOTIFYICONDATAW ShellNotifyRecord::Removal(HWND window, UINT id) {
    NOTIFYICONDATAW data{};
    // The size tells the shell which form of the record it gets; the members past that form stay
    // zero.
    data.cbSize = NOTIFYICONDATAW_V1_SIZE;
    data.hWnd = window;
    data.uID = id;
    return data;
}
