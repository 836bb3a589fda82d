#pragma once
// The mark a test program leaves each time it starts: one line appended to the file named
// after the program plus ".ran", so a test sees that, and how often, it ran.

#include "platform/win32/WindowsApi.h"

#include <cstdio>
#include <string>

// 0 when the line was written; otherwise the step that failed (1 to 3), for the exit status.
inline int LeaveRunMark() {
    // In UTF-16: its folder may have a name that the ANSI code page cannot hold.
    wchar_t self[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    if (length == 0 || length >= MAX_PATH * 4) return 1;
    std::FILE* marker = _wfopen((std::wstring(self) + L".ran").c_str(), L"ab");
    if (!marker) return 2;
    std::fputs("ran\r\n", marker);
    return std::fclose(marker) == 0 ? 0 : 3;
}
