/*
 * Makes a shell link object through COM, sets its target only, and saves it through the object's
 * IPersistFile interface.
 */
#include "tests/wine/support/Shortcut.h"

#include "platform/win32/WindowsApi.h"
#include "tests/wine/support/WideText.h"

#include <objbase.h>
#include <shlobj.h>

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
    // S_FALSE, COM already initialised on this thread, needs its CoUninitialize too. It comes
    // last, after both interfaces are released.
    if (SUCCEEDED(initialised)) CoUninitialize();
    return saved;
}
