#pragma once
// The process (its name, directory, command line and exit) and the registry.

#include <optional>
#include <string>

#include "platform/Handles.h"

enum class RegistryRoot { LocalMachine, CurrentUser };

class ProcessAndRegistry {
public:
    virtual ~ProcessAndRegistry() = default;

    virtual std::string ApplicationTitle() = 0;              // exe name without extension
    virtual std::optional<std::string> ModuleFileName() = 0; // full path of the executable
    virtual std::optional<std::string> CurrentDirectory() = 0;
    virtual bool ChangeCurrentDirectory(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual std::string CommandLineArguments() = 0;          // the command line after the program
    [[noreturn]] virtual void ExitProcessNow(int status) = 0; // the run time's exit
    // Claims the program's one copy in this logon session, held until the process ends.
    // False when another copy holds it.
    virtual bool ClaimOneCopyPerSession() = 0;

    // Win32 error codes, 0 is success. The key is opened or created as RegCreateKey does:
    // with the rights the user has, so a key the user may only read opens, and setting a
    // value in it is refused.
    virtual long CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                                   RegistryKey& key) = 0;
    virtual long SetStringValue(RegistryKey key, const std::string& name,
                                const std::string& dataWithTerminator) = 0;
    virtual void CloseRegistryKey(RegistryKey key) = 0;
};
