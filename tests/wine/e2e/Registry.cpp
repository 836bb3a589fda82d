#include "Registry.h"

#include <windows.h>
#include <shellapi.h>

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
    const int units = MultiByteToWideChar(CP_ACP, 0, commandLine.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, commandLine.c_str(), -1, wide.data(), units);
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(wide.c_str(), &count);
    std::vector<std::string> split;
    for (int i = 0; arguments && i < count; ++i) {
        const int bytes = WideCharToMultiByte(CP_ACP, 0, arguments[i], -1, nullptr, 0, nullptr,
                                              nullptr);
        std::string argument(static_cast<size_t>(bytes), '\0');
        WideCharToMultiByte(CP_ACP, 0, arguments[i], -1, argument.data(), bytes, nullptr, nullptr);
        argument.resize(static_cast<size_t>(bytes > 0 ? bytes - 1 : 0));
        split.push_back(argument);
    }
    LocalFree(arguments);
    return split;
}

}  // namespace e2e
