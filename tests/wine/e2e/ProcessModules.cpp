#include "ProcessModules.h"

#include <tlhelp32.h>

namespace e2e {

bool HasLoaded(DWORD processId, const std::string& fileName) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    bool found = false;
    for (BOOL more = Module32First(snapshot, &module); more && !found;
         more = Module32Next(snapshot, &module))
        found = lstrcmpiA(module.szModule, fileName.c_str()) == 0;
    CloseHandle(snapshot);
    return found;
}

}  // namespace e2e
