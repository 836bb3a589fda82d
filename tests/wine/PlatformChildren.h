#pragma once
// The child processes of the Win32 platform tests. A copy of the Wine test program started
// with one of these options does that child's job instead of running tests.

#include <array>
#include <optional>
#include <string>

// --child-saves=FILE: saves KillTestContents()[1] and [2] in turn into FILE until killed.
inline constexpr const char* kChildSavesOption = "--child-saves=";
// --child-report=FILE: writes its module's file name, title and arguments into FILE.
inline constexpr const char* kChildReportOption = "--child-report=";

// The file before the saves, and the two contents the saving child writes in turn:
// megabytes, so that a kill at a random moment often falls inside a write.
std::array<std::string, 3> KillTestContents();

// Does the child's job when the first argument names one, and gives its exit status;
// nothing when the program runs as the tests.
std::optional<int> RunAsChild(int argc, char** argv);
