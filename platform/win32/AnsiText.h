#pragma once
// Texts that the Win32 calls take and give: paths, the command line, the open-file filter.
// They are ANSI bytes, read character by character: in code page 936 the second byte of
// a double-byte character can be '\' or '|', which must not count as a separator.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/LeadBytes.h"

// What follows the program name on a command line, as the run time hands it to WinMain:
// a quoted name runs to its closing quote, any other to the first blank; the blanks after
// it are skipped.
std::string_view ArgumentsAfterProgramName(std::string_view commandLine, const LeadBytes& lead);

// The file name of a path, without folder and extension: the application title.
std::string TitleFromModulePath(std::string_view path, const LeadBytes& lead);

// The path with its extension replaced by ".HLP" (appended when it has none).
std::string HelpPathFromModulePath(std::string_view path, const LeadBytes& lead);

// The '|'-separated filter fields as the open-file dialog takes them: each field ends in
// a NUL and the whole in a second one.
std::string NulSeparatedFilter(std::string_view fields, const LeadBytes& lead);

// An ANSI copy into a buffer that is too small stops short of a double-byte character
// that does not fit, so only two bytes to spare prove that nothing was cut.
inline bool MayBeCut(int copied, std::size_t bufferSize) {
    return static_cast<std::size_t>(copied) + 2 >= bufferSize;
}
