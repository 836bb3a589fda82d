#include "platform/win32/Win32Platform.h"

#include "platform/win32/WindowsApi.h"

long Win32Platform::CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                                      RegistryKey& key) {
    HKEY opened = nullptr;
    const HKEY rootKey = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const LONG status = RegCreateKeyA(rootKey, subKey.c_str(), &opened);
    key = status == ERROR_SUCCESS ? reinterpret_cast<RegistryKey>(opened) : 0;
    return status;
}

long Win32Platform::SetStringValue(RegistryKey key, const std::string& name,
                                   const std::string& dataWithTerminator) {
    return RegSetValueExA(reinterpret_cast<HKEY>(key), name.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(dataWithTerminator.data()),
                          static_cast<DWORD>(dataWithTerminator.size()));
}

void Win32Platform::CloseRegistryKey(RegistryKey key) { RegCloseKey(reinterpret_cast<HKEY>(key)); }
