#pragma once
// Running a program to the very end: an NSIS uninstaller copies itself to the temporary
// folder, starts the copy and returns at once, so waiting for the first process is not
// waiting for the uninstall.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

namespace install {

// Runs the command line and waits until it and every process it started have ended; the
// exit status of the program itself, nothing when it could not be started or did not end
// in time.
std::optional<DWORD> RunToTheEnd(const std::string& commandLine);

}  // namespace install
