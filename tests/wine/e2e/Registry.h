#pragma once
// The logon start entry as the registry holds it, read in the view a 32-bit program uses.

#include <optional>
#include <string>
#include <vector>

namespace e2e {

inline constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

struct RegistryString {
    unsigned long type = 0;
    std::string bytes;   // all the data bytes, the terminating zero included
};

std::optional<RegistryString> ReadMachineValue(const std::string& key, const std::string& name);
void DeleteMachineValue(const std::string& key, const std::string& name);

// The command line split as the C run time splits it (CommandLineToArgvW's rules).
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

}  // namespace e2e
