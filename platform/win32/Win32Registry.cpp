// The registry: the Run keys of HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER.
#include "platform/win32/WideChars.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

// Creates or opens a key, writes string values under it and closes it, with the key passed around
// as a plain handle value. The caller owns a key it was given and must close it. Failures come
// back as Windows status codes, with ERROR_SUCCESS for success.
class Win32Registry final : public Registry {
public:
    long CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                           RegistryKey& key) override;
    long SetStringValue(RegistryKey key, const std::string& name,
                        const std::u16string& dataWithTerminator) override;
    void CloseRegistryKey(RegistryKey key) override;
};

}  // namespace

long Win32Registry::CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                                      RegistryKey& key) {
    HKEY opened = nullptr;
    const HKEY rootKey = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    // Opens the key if it already exists, so repeating the call is harmless.
    const LONG status = RegCreateKeyA(rootKey, subKey.c_str(), &opened);
    // Set on failure too, so the caller is not left with an old handle.
    key = status == ERROR_SUCCESS ? reinterpret_cast<RegistryKey>(opened) : 0;
    return status;
}

long Win32Registry::SetStringValue(RegistryKey key, const std::string& name,
                                   const std::u16string& dataWithTerminator) {
    // The value's name is the program's own, plain ASCII.
    const std::u16string wideName(name.begin(), name.end());
    // The size is in bytes and must count the terminator: "abc" with its terminator is 4 units, so
    // 8 bytes.
    return RegSetValueExW(reinterpret_cast<HKEY>(key), WideChars(wideName), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(dataWithTerminator.data()),
                          static_cast<DWORD>(dataWithTerminator.size() * sizeof(char16_t)));
}

void Win32Registry::CloseRegistryKey(RegistryKey key) { RegCloseKey(reinterpret_cast<HKEY>(key)); }

std::unique_ptr<Registry> MakeWin32Registry() { return std::make_unique<Win32Registry>(); }
