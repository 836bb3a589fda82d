#pragma once
// UTF-16 text as the "W" functions take it: on Windows wchar_t is a UTF-16 unit, so a
// std::u16string is a wchar_t string as it stands.

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t is a UTF-16 unit on Windows");

inline const wchar_t* WideChars(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}
inline wchar_t* WideChars(std::u16string& text) { return reinterpret_cast<wchar_t*>(text.data()); }

inline std::u16string Utf16FromWide(const wchar_t* text) {
    return text ? std::u16string(reinterpret_cast<const char16_t*>(text)) : std::u16string();
}
