// The program the end-to-end tests bind to a hotkey. Opened by the shell with no
// arguments, it appends one line to the file named after itself plus ".ran", so a test
// sees that, and how often, it ran. A GUI program, so that no console window opens.
#include "platform/win32/WindowsApi.h"

#include <cstdio>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // In UTF-16: its folder may have a name that the ANSI code page cannot hold.
    wchar_t self[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    if (length == 0 || length >= MAX_PATH * 4) return 1;
    std::FILE* marker = _wfopen((std::wstring(self) + L".ran").c_str(), L"ab");
    if (!marker) return 2;
    std::fputs("ran\r\n", marker);
    return std::fclose(marker) == 0 ? 0 : 3;
}
