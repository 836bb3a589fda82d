#pragma once
// The Windows command-line rules, for the one argument the logon entry carries. The command
// line is UTF-16, as Windows keeps it: no character of it is a part of another.

#include <string>
#include <string_view>
#include <vector>

// Splits the arguments after the program name as the C run time does: blanks separate,
// quotes group, 2n backslashes before a quote give n and the quote delimits, 2n+1 give n
// and a literal quote; other backslashes are literal.
std::vector<std::u16string> SplitArguments(std::u16string_view arguments);

// Quotes an argument so that SplitArguments gives it back unchanged, a trailing backslash
// (a drive root such as D:\) included.
std::u16string QuoteArgument(std::u16string_view argument);
