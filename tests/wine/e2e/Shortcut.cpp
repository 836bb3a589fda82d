/*
 * Writes a .lnk file through the shell's COM object: IShellLinkA takes the target, then
 * IPersistFile saves the link, whose path is converted first because Save takes UTF-16.
 */
#include "Shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace e2e {

namespace {

std::wstring WideFromAnsi(const std::string& text) {
    const int units = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), units);
    // A length of -1 makes the API count the terminating null, which is cut off here: "ab" gives 3
    // units and a string of 2.
    wide.resize(static_cast<size_t>(units > 0 ? units - 1 : 0));
    return wide;
}

}  // namespace

bool CreateShortcut(const std::string& linkPath, const std::string& targetPath) {
    const HRESULT initialised = CoInitialize(nullptr);
    bool saved = false;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IShellLinkA, reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->SetPath(targetPath.c_str())) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            saved = SUCCEEDED(file->Save(WideFromAnsi(linkPath).c_str(), TRUE));
            file->Release();
        }
        link->Release();
    }
    // S_FALSE, from a thread already initialised, counts as success and needs its balancing call
    // too; a failed CoInitialize must have none.
    if (SUCCEEDED(initialised)) CoUninitialize();
    return saved;
}

}  // namespace e2e
