#pragma once
// The text a window or control shows, as the window system holds it: UTF-16, whatever the
// ANSI code page can hold.

#include <string>

#include "platform/win32/WideChars.h"
#include "platform/win32/WindowsApi.h"

inline std::u16string WindowTextOf(HWND window) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, WideChars(text), static_cast<int>(text.size()))));
    return text;
}
