#include "platform/win32/SystemLibraries.h"

#include <string>

#include "platform/win32/Win32Platform.h"

namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY32 SystemOnlyLoadConfiguration() {
    IMAGE_LOAD_CONFIG_DIRECTORY32 configuration{};
    configuration.Size = sizeof configuration;
    configuration.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;   // DependentLoadFlags
    return configuration;
}

}  // namespace

// The load configuration: the loader of Windows 10 (1607 and later) resolves the static
// imports' own imports from System32 only (DependentLoadFlags). lld makes it the image's
// load configuration; GNU ld 2.40 leaves it an unused constant.
extern "C" const IMAGE_LOAD_CONFIG_DIRECTORY32 _load_config_used = SystemOnlyLoadConfiguration();

void RestrictLibrarySearchToSystem() {
    // Windows 7 without update KB2533623 has no such call: its search stays as it was, and
    // the libraries the program loads itself still come by their full paths.
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    const auto restrict = reinterpret_cast<SetDefaultDllDirectoriesCall>(
        FunctionOf(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories"));
    if (restrict) restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // What the loader reads needs no reference, but the linker must not drop it.
    static_cast<void>(*static_cast<const volatile DWORD*>(&_load_config_used.Size));
}

HMODULE SystemLibrary(const wchar_t* library) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + library;
    return LoadLibraryW(path.c_str());
}

LibraryFunction FunctionOf(HMODULE module, const char* function) {
    return module ? reinterpret_cast<LibraryFunction>(GetProcAddress(module, function)) : nullptr;
}
