#include "system/LogonEntry.h"

#include <string>

#include "platform/WinConstants.h"
#include "system/StartDirectory.h"

namespace {
constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kValueName = "Keyrunner";
}  // namespace

LogonEntryOutcome AddLogonEntry(ProcessAndRegistry& process, const LeadBytes& lead) {
    const auto command = LogonCommand(process, lead);
    if (!command) return LogonEntryOutcome::NoCommand;
    RegistryKey key = 0;
    if (process.CreateMachineKey(kRunKey, key) != win::kErrorSuccess)
        return LogonEntryOutcome::KeyRefused;
    std::string data = *command;
    data += '\0';   // REG_SZ data counts its terminating zero
    const long set = process.SetStringValue(key, kValueName, data);
    process.CloseRegistryKey(key);
    return set == win::kErrorSuccess ? LogonEntryOutcome::Added : LogonEntryOutcome::ValueRefused;
}
