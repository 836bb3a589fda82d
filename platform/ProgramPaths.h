#pragma once
// The program's own path and command line, in UTF-16 as Windows keeps them, whatever the
// ANSI code page can hold.

#include <string>
#include <string_view>

// What follows the program name on a command line, as the run time hands it to WinMain:
// a quoted name runs to its closing quote, any other to the first blank; the blanks after
// it are skipped.
std::u16string_view ArgumentsAfterProgramName(std::u16string_view commandLine);

// The file name of a path, without folder and extension: the application title.
std::u16string TitleFromModulePath(std::u16string_view path);

// The path with its extension replaced by ".HLP" (appended when it has none).
std::u16string HelpPathFromModulePath(std::u16string_view path);
