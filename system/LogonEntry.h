#pragma once
// The logon start entry: the value "Keyrunner" under HKEY_LOCAL_MACHINE's Run key, holding
// the command LogonCommand gives.

#include "platform/LeadBytes.h"
#include "platform/ProcessAndRegistry.h"

enum class LogonEntryOutcome {
    Added,
    NoCommand,       // the executable's path or the current directory cannot be had
    KeyRefused,      // the Run key cannot be opened or created
    ValueRefused,    // the value cannot be set
};

// Writes the entry, replacing one that is there; the key is closed again before it returns.
LogonEntryOutcome AddLogonEntry(ProcessAndRegistry& process, const LeadBytes& lead);
