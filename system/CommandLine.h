#pragma once
// The Windows command-line rules, for the one argument the logon entry carries.

#include <string>
#include <string_view>
#include <vector>

#include "platform/LeadBytes.h"

// Splits the arguments after the program name as the C run time does: blanks separate,
// quotes group, 2n backslashes before a quote give n and the quote delimits, 2n+1 give n
// and a literal quote; other backslashes are literal. A double-byte character is one
// character, whatever its second byte.
std::vector<std::string> SplitArguments(std::string_view arguments, const LeadBytes& lead);

// Quotes an argument so that SplitArguments gives it back unchanged, a trailing backslash
// (a drive root such as D:\) included.
std::string QuoteArgument(std::string_view argument, const LeadBytes& lead);
