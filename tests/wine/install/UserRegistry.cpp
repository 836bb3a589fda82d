/*
 * Reads, probes and deletes what lies under HKEY_CURRENT_USER; a failed read gives nullopt,
 * whatever the reason.
 */
#include "UserRegistry.h"

namespace install {

std::optional<std::string> ReadUserString(const std::string& key, const std::string& name) {
    DWORD size = 0;
    // Without a buffer the call only tells the size in bytes, terminator included.
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(),
                     RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::string text(size, '\0');
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(),
                     RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // size now counts what was written: "1.2" comes as 4 bytes, and the loop below cuts it to 3.
    text.resize(size);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

std::optional<DWORD> ReadUserDword(const std::string& key, const std::string& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr,
                     &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool UserKeyExists(const std::string& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

// Takes the subkeys along. The result is dropped, so deleting a key that is not there passes
// quietly.
void DeleteUserKey(const std::string& key) { RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str()); }

}  // namespace install
