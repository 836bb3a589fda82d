#include "system/LogonEntry.h"

#include <string>

#include "platform/WinConstants.h"
#include "system/CommandLine.h"

namespace {

constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kValueName = "Keyrunner";

// Where Task Manager keeps the switch of an entry of a Run key. For HKEY_LOCAL_MACHINE's
// it depends on where the entry went: a 32-bit program's lands under WOW6432Node on 64-bit
// Windows, and its switch is Run32 in the 64-bit view, where Task Manager writes it.
struct StartupSwitch {
    const char* key;
    RegistryView view;
};

StartupSwitch StartupSwitchOf(RegistryRoot root, bool on64BitWindows) {
    if (root == RegistryRoot::LocalMachine && on64BitWindows)
        return {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run32",
                RegistryView::Native64};
    return {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run",
            RegistryView::Program};
}

// The entry just written under `root`, turned on: no value is the switch on, and a value
// that is not there is no failure. `added` once it is on.
LogonEntryOutcome TurnedOn(Registry& registry, RegistryRoot root, LogonEntryOutcome added) {
    const StartupSwitch startupSwitch = StartupSwitchOf(root, registry.Is32BitProgramOn64BitWindows());
    const long status = registry.DeleteRegistryValue(root, startupSwitch.key, startupSwitch.view, kValueName);
    const bool on = status == win::kErrorSuccess || status == static_cast<long>(win::kErrorFileNotFound);
    return on ? added : LogonEntryOutcome::SwitchRefused;
}

bool WriteRunValue(Registry& registry, RegistryRoot root, const std::u16string& command) {
    RegistryKey key = 0;
    if (registry.CreateRegistryKey(root, kRunKey, key) != win::kErrorSuccess) return false;
    std::u16string data = command;
    data += u'\0';   // REG_SZ data counts its terminating zero
    const long set = registry.SetStringValue(key, kValueName, data);
    // Closed before the result is looked at, so a refused write leaves no key open.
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
        return TurnedOn(registry, RegistryRoot::LocalMachine, LogonEntryOutcome::AddedForEveryUser);
    if (WriteRunValue(registry, RegistryRoot::CurrentUser, *command))
        return TurnedOn(registry, RegistryRoot::CurrentUser, LogonEntryOutcome::AddedForThisUser);
    return LogonEntryOutcome::Refused;
}
