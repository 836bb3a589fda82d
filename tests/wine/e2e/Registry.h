#pragma once
// The logon start entry as the registry holds it, read in the view a 32-bit program uses,
// under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

inline constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
// The value the program's logon start entry is, under either root's Run key.
inline constexpr const char* kLogonValueName = "Keyrunner";
// Task Manager's switches of the Run keys' entries on 32-bit Windows, under either root: a
// binary value of the entry's name, 12 bytes, the first 03 when it is off.
inline constexpr const char* kStartupSwitchKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

struct RegistryString {
    unsigned long type = 0;
    std::wstring units;   // all the data as UTF-16 units, the terminating zero included
};

// Read with RegQueryValueExW: what the value holds, whatever the ANSI code page can hold.
std::optional<RegistryString> ReadRegistryValue(HKEY root, const std::string& key,
                                                const std::string& name);
void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name);
// A REG_BINARY value, the key made when missing; false when it cannot be written.
bool WriteRegistryBytes(HKEY root, const std::string& key, const std::string& name,
                        const std::vector<BYTE>& bytes);
// The data of a value of any type; nothing when there is no such value.
std::optional<std::vector<BYTE>> ReadRegistryBytes(HKEY root, const std::string& key,
                                                   const std::string& name);
// Deletes the program's logon start entry under both roots.
void DeleteLogonEntries();

// While it lives, everyone may read the key (made when missing) and no one may write it:
// RegCreateKey opens it for reading and setting a value is refused, as Windows does with
// HKEY_LOCAL_MACHINE's Run key for a standard user. Its security is put back after.
class KeyRefusingWrites {
public:
    KeyRefusingWrites(HKEY root, const std::string& key);
    ~KeyRefusingWrites();
    KeyRefusingWrites(const KeyRefusingWrites&) = delete;
    KeyRefusingWrites& operator=(const KeyRefusingWrites&) = delete;

    // False when the key's security could not be changed.
    explicit operator bool() const { return m_refusing; }

private:
    HKEY m_key = nullptr;
    std::vector<BYTE> m_oldSecurity;
    bool m_refusing = false;
};

// The command line split as the C run time splits it (CommandLineToArgvW's rules).
std::vector<std::string> SplitCommandLine(const std::string& commandLine);
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);

}  // namespace e2e
