/*
 * Reads, writes and deletes registry values, makes a key read-only for the life of an object, and
 * splits command lines. The value functions open the key with just the access they need and close
 * it before returning, so no handle outlives a call. KeyRefusingWrites instead holds its handle
 * from constructor to destructor, because the old security is put back through it.
 */
#include "Registry.h"

#include <sddl.h>

#include "tests/wine/support/WideText.h"

namespace e2e {

// Asks twice: first for the size alone, then for the data. A missing key and a missing value both
// give nullopt.
std::optional<RegistryString> ReadRegistryValue(HKEY root, const std::string& key,
                                                const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring wideName = WideFromAnsi(name);
    RegistryString value;
    DWORD size = 0;
    std::optional<RegistryString> result;
    if (RegQueryValueExW(opened, wideName.c_str(), nullptr, &value.type, nullptr, &size) ==
        ERROR_SUCCESS) {
        // The size is in bytes and is rounded up so that odd data fits: 5 bytes get 3 units, and
        // the resize after the read keeps 2 whole ones.
        value.units.resize((size + 1) / sizeof(wchar_t));
        if (RegQueryValueExW(opened, wideName.c_str(), nullptr, &value.type,
                             reinterpret_cast<BYTE*>(value.units.data()), &size) ==
            ERROR_SUCCESS) {
            value.units.resize(size / sizeof(wchar_t));
            result = value;
        }
    }
    RegCloseKey(opened);
    return result;
}

// Does nothing when the key cannot be opened, and reports no failure, so it can run whether or not
// the value exists.
void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE, &opened) == ERROR_SUCCESS) {
        RegDeleteValueA(opened, name.c_str());
        RegCloseKey(opened);
    }
}

bool WriteRegistryBytes(HKEY root, const std::string& key, const std::string& name,
                        const std::vector<BYTE>& bytes) {
    HKEY opened = nullptr;
    if (RegCreateKeyA(root, key.c_str(), &opened) != ERROR_SUCCESS) return false;
    const bool written = RegSetValueExA(opened, name.c_str(), 0, REG_BINARY, bytes.data(),
                                        static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
    RegCloseKey(opened);
    return written;
}

std::optional<std::vector<BYTE>> ReadRegistryBytes(HKEY root, const std::string& key,
                                                   const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    // One read into a fixed buffer: data longer than 256 bytes fails with ERROR_MORE_DATA and
    // gives nullopt.
    std::vector<BYTE> bytes(256);
    DWORD size = static_cast<DWORD>(bytes.size());
    const LONG status = RegQueryValueExA(opened, name.c_str(), nullptr, nullptr, bytes.data(), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

void DeleteLogonEntries() {
    DeleteRegistryValue(HKEY_LOCAL_MACHINE, kRunKey, kLogonValueName);
    DeleteRegistryValue(HKEY_CURRENT_USER, kRunKey, kLogonValueName);
}

KeyRefusingWrites::KeyRefusingWrites(HKEY root, const std::string& key) {
    // The handle keeps the right to put the old security back, whatever the new one says.
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, READ_CONTROL | WRITE_DAC, nullptr,
                        &m_key, nullptr) != ERROR_SUCCESS) {
        m_key = nullptr;
        return;
    }
    DWORD size = 0;
    // With no buffer this call fails but fills in the size, so the size is tested below, not the
    // status.
    RegGetKeySecurity(m_key, DACL_SECURITY_INFORMATION, nullptr, &size);
    m_oldSecurity.resize(size);
    if (size == 0 || RegGetKeySecurity(m_key, DACL_SECURITY_INFORMATION, m_oldSecurity.data(),
                                       &size) != ERROR_SUCCESS) {
        // From here on an early return leaves m_refusing false, and the destructor then only
        // closes the key.
        return;
    }
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    // Everyone: KEY_READ, nothing more.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1,
                                                              &readOnly, nullptr)) {
        return;
    }
    // The P in the string keeps out entries inherited from the parent key, which could grant
    // writing.
    m_refusing = RegSetKeySecurity(m_key, DACL_SECURITY_INFORMATION, readOnly) == ERROR_SUCCESS;
    LocalFree(readOnly);
}

KeyRefusingWrites::~KeyRefusingWrites() {
    if (!m_key) return;
    // Works although the key now grants only reading, since access was checked when the handle was
    // opened.
    if (m_refusing) RegSetKeySecurity(m_key, DACL_SECURITY_INFORMATION, m_oldSecurity.data());
    RegCloseKey(m_key);
}

std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine.c_str(), &count);
    std::vector<std::wstring> split;
    // A failed split leaves the array null and the result empty. An empty command line gives the
    // running program's own path, as CommandLineToArgvW defines it.
    for (int i = 0; arguments && i < count; ++i) split.push_back(arguments[i]);
    LocalFree(arguments);
    return split;
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> split;
    // The wide argument selects the other overload, so both share one set of quoting rules.
    for (const std::wstring& argument : SplitCommandLine(WideFromAnsi(commandLine)))
        split.push_back(AnsiFromWide(argument));
    return split;
}

}  // namespace e2e
