#pragma once
// Values under HKEY_CURRENT_USER, where a per-user installer writes its uninstall entry.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

namespace install {

// A REG_SZ value without its terminating zero; nothing when missing or of another type.
std::optional<std::string> ReadUserString(const std::string& key, const std::string& name);
// A REG_DWORD value; nothing when missing or of another type.
std::optional<DWORD> ReadUserDword(const std::string& key, const std::string& name);
bool UserKeyExists(const std::string& key);
void DeleteUserKey(const std::string& key);

}  // namespace install
