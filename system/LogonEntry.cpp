#include "system/LogonEntry.h"

#include <string>

#include "platform/WinConstants.h"
#include "system/CommandLine.h"

namespace {

constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kValueName = "Keyrunner";

bool WriteRunValue(Registry& registry, RegistryRoot root, const std::u16string& command) {
    RegistryKey key = 0;
    if (registry.CreateRegistryKey(root, kRunKey, key) != win::kErrorSuccess) return false;
    std::u16string data = command;
    data += u'\0';   // REG_SZ data counts its terminating zero
    const long set = registry.SetStringValue(key, kValueName, data);
    registry.CloseRegistryKey(key);
    return set == win::kErrorSuccess;
}

}  // namespace

std::optional<std::u16string> LogonCommand(Process& process) {
    const auto program = process.ModuleFileName();
    const auto directory = process.CurrentDirectory();
    if (!program || !directory || program->empty() || directory->empty()) return std::nullopt;
    return QuoteArgument(*program) + u" " + QuoteArgument(*directory);
}

LogonEntryOutcome AddLogonEntry(Process& process, Registry& registry) {
    const auto command = LogonCommand(process);
    if (!command) return LogonEntryOutcome::NoCommand;
    if (command->size() > kMaxRunCommand) return LogonEntryOutcome::CommandTooLong;
    if (WriteRunValue(registry, RegistryRoot::LocalMachine, *command))
        return LogonEntryOutcome::AddedForEveryUser;
    if (WriteRunValue(registry, RegistryRoot::CurrentUser, *command))
        return LogonEntryOutcome::AddedForThisUser;
    return LogonEntryOutcome::Refused;
}
