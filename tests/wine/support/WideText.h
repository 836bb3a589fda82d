#pragma once
// ANSI text (the system's code page, 936 here) to and from the UTF-16 that the "W"
// functions take, converted by the system. Every character counts, NULs included.

#include <string>

std::wstring WideFromAnsi(const std::string& text);
std::string AnsiFromWide(const std::wstring& text);
