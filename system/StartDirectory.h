#pragma once
#include <optional>
#include <string>

#include "platform/Process.h"

// The command the logon start entry runs: the quoted path of the running executable and,
// quoted, the current directory, where the user's key set lies. Nothing when either
// cannot be had.
std::optional<std::u16string> LogonCommand(Process& process);

// Started with one argument that names an existing directory (as the logon entry starts
// it), makes that the current directory. Any other start changes nothing.
void ApplyStartDirectory(Process& process);
