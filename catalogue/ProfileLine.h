#pragma once
// How the profile functions of Windows read one line of an initialisation file. A lead
// byte of the ANSI code page takes the byte after it into one character whatever that byte
// is (a CR, a LF, "=", "]", a quote), unless it is a NUL; such a character is never a blank,
// a separator or a line end.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/LeadBytes.h"   // all false for UTF-8 text

// Space, tab, the other ASCII line and page controls, and ^Z (an old end-of-file mark).
bool IsProfileBlank(char c);

struct ProfileLineParts {
    enum class Kind { Blank, Comment, Header, Key };
    Kind kind = Kind::Blank;
    // Header: the section name; Key: the key name. Blanks around it trimmed; cut at a NUL,
    // since the real functions handle names as C strings.
    std::string_view name;
    // Key lines: whether there is an "=" and where the value lies in the line (blanks
    // around it trimmed, not yet cut at a NUL).
    bool hasValue = false;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

// A line without its line end. A line whose first non-blank character is ";" is a comment.
// One whose first non-blank character is "[" is a header: the name ends at the first "]",
// what follows is ignored; without a "]" the name is the rest of the line. Anything else
// that is not blank is a key line, split at the first "=" (no "=": a key without a value,
// which reads as missing).
ProfileLineParts SplitProfileLine(std::string_view line, const LeadBytes& lead);

// A name as a caller gives it: cut at a NUL, blanks around it trimmed.
std::string_view TrimProfileName(std::string_view name, const LeadBytes& lead);

// The form in which names are compared: ASCII letters in lower case, the trail bytes of
// double-byte characters left alone. Appended to out.
void AppendFoldedProfileName(std::string& out, std::string_view name, const LeadBytes& lead);

// A value as GetPrivateProfileStringA gives it (cut at a NUL, one pair of matching
// quotes around two or more characters removed).
std::string_view ProfileStringValue(std::string_view rawValue, const LeadBytes& lead);

// A value as GetPrivateProfileIntA reads it, from its UTF-16 units (or, for an ANSI file,
// one unit per character) as they stand in the file.
int ProfileIntValue(std::u16string_view units, int defaultValue);
// The units ProfileIntValue reads from the bytes of an ANSI value: its ASCII characters as
// they are, any other character as a unit that is no digit, blank or quote.
std::u16string ProfileUnitsOfAnsi(std::string_view rawValue, const LeadBytes& lead);
