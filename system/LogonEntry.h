#pragma once
// The logon start entry: the value "Keyrunner" under the Run key, holding the command
// LogonCommand gives, in UTF-16 from the program's path to the registry.
// HKEY_LOCAL_MACHINE's starts the program for every user; where that is refused (a standard
// user, an administrator under UAC), HKEY_CURRENT_USER's starts it at this user's logon.
// Task Manager's "Startup apps" turns an entry off with a value of the entry's name under
// the StartupApproved key that belongs to its Run key; the entry written is turned on again
// by taking that value away, as the button is the user asking for the start at logon.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Process.h"
#include "platform/Registry.h"

// The command the entry runs: the quoted path of the running executable and, quoted, the
// current directory, where the user's key set lies. Nothing when either cannot be had.
std::optional<std::u16string> LogonCommand(Process& process);

enum class LogonEntryOutcome {
    AddedForEveryUser,   // under HKEY_LOCAL_MACHINE
    AddedForThisUser,    // under HKEY_CURRENT_USER, the machine's key refused
    NoCommand,           // the executable's path or the current directory cannot be had
    CommandTooLong,      // Windows would not run it at logon; nothing is written
    Refused,             // neither key can be written
    SwitchRefused,       // written, but Task Manager's switch that turned it off stays
};

// The most characters (UTF-16 units) of a command that Windows runs from a Run key.
inline constexpr std::size_t kMaxRunCommand = 260;

// Writes the entry, replacing one that is there, and turns it on; every key opened is closed
// again before it returns.
LogonEntryOutcome AddLogonEntry(Process& process, Registry& registry);
