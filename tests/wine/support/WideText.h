#pragma once
// ANSI text (the system's code page, 936 here) to and from the UTF-16 that the "W"
// functions take, converted by the system. Every character counts, NULs included.

#include <string>

std::wstring WideFromAnsi(const std::string& text);
std::string AnsiFromWide(const std::wstring& text);
// True when the ANSI code page has no character for some of the text.
bool AnsiCannotHold(const std::wstring& text);

// UTF-16 as code page 936 bytes, the form of the tests' own literals (and of the
// program's texts), whatever the system's code page: what a window shows compares with
// them on any system.
std::string LiteralFormOf(const std::wstring& text);

// A name beyond ASCII that the system's code page holds, as a user's files are named
// there: Chinese at 936 and 65001, Traditional Chinese at 950, Western at 1252.
std::wstring NameBeyondAscii();

// The UTF-16 of the program's own paths (std::u16string) and the "W" functions' wchar_t
// strings are the same units.
std::u16string U16(const std::wstring& text);
std::wstring Wide(const std::u16string& text);
inline std::u16string U16FromAnsi(const std::string& text) { return U16(WideFromAnsi(text)); }
inline std::string AnsiFromU16(const std::u16string& text) { return AnsiFromWide(Wide(text)); }
