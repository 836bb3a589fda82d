#include "Registry.h"

#include "platform/win32/WindowsApi.h"
#include "tests/wine/support/WideText.h"

namespace e2e {

std::optional<RegistryString> ReadMachineValue(const std::string& key, const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    RegistryString value;
    DWORD size = 0;
    std::optional<RegistryString> result;
    if (RegQueryValueExA(opened, name.c_str(), nullptr, &value.type, nullptr, &size) ==
        ERROR_SUCCESS) {
        value.bytes.resize(size);
        if (RegQueryValueExA(opened, name.c_str(), nullptr, &value.type,
                             reinterpret_cast<BYTE*>(value.bytes.data()), &size) ==
            ERROR_SUCCESS) {
            value.bytes.resize(size);
            result = value;
        }
    }
    RegCloseKey(opened);
    return result;
}

void DeleteMachineValue(const std::string& key, const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE, &opened) ==
        ERROR_SUCCESS) {
        RegDeleteValueA(opened, name.c_str());
        RegCloseKey(opened);
    }
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(WideFromAnsi(commandLine).c_str(), &count);
    std::vector<std::string> split;
    for (int i = 0; arguments && i < count; ++i) split.push_back(AnsiFromWide(arguments[i]));
    LocalFree(arguments);
    return split;
}

}  // namespace e2e
