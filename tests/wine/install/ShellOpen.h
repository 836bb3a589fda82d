#pragma once
// A file opened as Explorer opens it on a double-click: ShellExecuteEx with the "open"
// verb and no folder of its own, so that a shortcut starts its target in the working
// folder it names.

#include <string>

#include "ProgramProcess.h"

namespace install {

// Opens `file`, which starts the program at `programPath`; that program's process.
// Throws when the shell cannot open the file or the program does not start.
ProgramProcess OpenThroughShell(const std::string& file, const std::string& programPath);

}  // namespace install
