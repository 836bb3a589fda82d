// The registry: the Run keys of HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, and the switches
// that turn their entries off.
#include "platform/win32/WideChars.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32Registry final : public Registry {
public:
    long CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                           RegistryKey& key) override;
    long SetStringValue(RegistryKey key, const std::string& name,
                        const std::u16string& dataWithTerminator) override;
    void CloseRegistryKey(RegistryKey key) override;
    long DeleteRegistryValue(RegistryRoot root, const std::string& subKey, RegistryView view,
                             const std::string& name) override;
    bool Is32BitProgramOn64BitWindows() override;
};

HKEY RootKey(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// The program's own names, plain ASCII.
std::u16string WideName(const std::string& name) { return std::u16string(name.begin(), name.end()); }

}  // namespace

long Win32Registry::CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                                      RegistryKey& key) {
    HKEY opened = nullptr;
    const LONG status = RegCreateKeyA(RootKey(root), subKey.c_str(), &opened);
    key = status == ERROR_SUCCESS ? reinterpret_cast<RegistryKey>(opened) : 0;
    return status;
}

long Win32Registry::SetStringValue(RegistryKey key, const std::string& name,
                                   const std::u16string& dataWithTerminator) {
    return RegSetValueExW(reinterpret_cast<HKEY>(key), WideChars(WideName(name)), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(dataWithTerminator.data()),
                          static_cast<DWORD>(dataWithTerminator.size() * sizeof(char16_t)));
}

void Win32Registry::CloseRegistryKey(RegistryKey key) { RegCloseKey(reinterpret_cast<HKEY>(key)); }

long Win32Registry::DeleteRegistryValue(RegistryRoot root, const std::string& subKey,
                                        RegistryView view, const std::string& name) {
    const REGSAM access = KEY_SET_VALUE | (view == RegistryView::Native64 ? KEY_WOW64_64KEY : 0);
    HKEY opened = nullptr;
    LONG status = RegOpenKeyExA(RootKey(root), subKey.c_str(), 0, access, &opened);
    if (status != ERROR_SUCCESS) return status;
    status = RegDeleteValueW(opened, WideChars(WideName(name)));
    RegCloseKey(opened);
    return status;
}

bool Win32Registry::Is32BitProgramOn64BitWindows() {
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

std::unique_ptr<Registry> MakeWin32Registry() { return std::make_unique<Win32Registry>(); }
