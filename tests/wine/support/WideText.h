#pragma once
// ANSI text (the system's code page, 936 here) to and from the UTF-16 that the "W"
// functions take, converted by the system. Every character counts, NULs included.

#include <string>

std::wstring WideFromAnsi(const std::string& text);
std::string AnsiFromWide(const std::wstring& text);

// The UTF-16 of the program's own paths (std::u16string) and the "W" functions' wchar_t
// strings are the same units.
std::u16string U16(const std::wstring& text);
std::wstring Wide(const std::u16string& text);
inline std::u16string U16FromAnsi(const std::string& text) { return U16(WideFromAnsi(text)); }
inline std::string AnsiFromU16(const std::u16string& text) { return AnsiFromWide(Wide(text)); }
