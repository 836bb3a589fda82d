/*
 * Converts text between UTF-16 and code page bytes in two system calls, the first with no buffer
 * to measure the result, the second to fill a string of exactly that size.
 */
#include "tests/wine/support/WideText.h"

#include "platform/win32/WindowsApi.h"

std::wstring WideFromAnsi(const std::string& text) {
    // The system call fails on a length of 0, so empty text returns before it.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), units);
    return wide;
}

namespace {

std::string BytesFromWide(UINT codePage, const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, ansi.data(), bytes, nullptr, nullptr);
    return ansi;
}

}  // namespace

std::string AnsiFromWide(const std::wstring& text) { return BytesFromWide(CP_ACP, text); }

bool AnsiCannotHold(const std::wstring& text) {
    BOOL lost = FALSE;
    // Without this flag a look-alike character could stand in for a missing one and lost would
    // stay FALSE.
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()),
                        nullptr, 0, nullptr, &lost);
    return lost != FALSE;
}

std::string LiteralFormOf(const std::wstring& text) { return BytesFromWide(936, text); }

std::wstring NameBeyondAscii() {
    for (const wchar_t* name : {L"记事本", L"記事本", L"Café"}) {
        // The round trip must give the name back unchanged: at 1252 both Chinese names return as
        // question marks, so Café is taken.
        if (WideFromAnsi(AnsiFromWide(name)) == name) return name;
    }
    return L"notes";
}

std::u16string U16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
