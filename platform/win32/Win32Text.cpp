/*
 * Converts text between UTF-16 and the system's ANSI code page, in both directions by the same two
 * passes: the first call, given no buffer, returns the size needed, and the second fills a string
 * of that size.
 */
#include "platform/win32/Win32Platform.h"

#include <climits>

#include "platform/win32/WindowsApi.h"

std::string Win32Platform::AnsiFromUtf16(std::u16string_view text) const {
    // The API counts in int and fails on a length of zero, so both are settled before the cast.
    if (text.empty() || text.size() > INT_MAX) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

std::u16string Win32Platform::Utf16FromAnsi(std::string_view text) const {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t*>(wide.data()), size);
    return wide;
}
