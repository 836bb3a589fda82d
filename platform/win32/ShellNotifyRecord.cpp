#include "platform/win32/ShellNotifyRecord.h"

static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the shell takes the first form of the record");

ShellNotifyRecord::ShellNotifyRecord(const TrayIconRecord& record) {
    m_data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    m_data.hWnd = reinterpret_cast<HWND>(record.window);
    m_data.uID = record.id;
    m_data.uFlags = record.flags;
    m_data.uCallbackMessage = record.callbackMessage;
    m_data.hIcon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr),
                                                 MAKEINTRESOURCEA(record.iconResource), IMAGE_ICON,
                                                 record.iconWidth, record.iconHeight,
                                                 LR_DEFAULTCOLOR));
    lstrcpynA(m_data.szTip, record.tip.c_str(), 64);
}

ShellNotifyRecord::~ShellNotifyRecord() {
    if (m_data.hIcon) DestroyIcon(m_data.hIcon);
}
