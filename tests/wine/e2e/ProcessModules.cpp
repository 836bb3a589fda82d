/*
 * Lists the modules of another process through PSAPI and looks one up by file name. Each call
 * takes a fresh snapshot, so a library loaded later needs a new call.
 */
#include "ProcessModules.h"

#include <psapi.h>

namespace e2e {

std::vector<LoadedModule> ModulesOf(DWORD processId) {
    std::vector<LoadedModule> found;
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (!process) return found;
    HMODULE modules[512];
    DWORD needed = 0;
    if (EnumProcessModules(process, modules, sizeof modules, &needed)) {
        // needed is the size in bytes of the full list and can exceed the array, hence the second
        // bound.
        for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 512; ++i) {
            char path[MAX_PATH * 2] = {};
            MODULEINFO info{};
            // A module whose path or size cannot be read is left out.
            if (GetModuleFileNameExA(process, modules[i], path, sizeof path) &&
                GetModuleInformation(process, modules[i], &info, sizeof info))
                found.push_back({path, info.SizeOfImage});
        }
    }
    CloseHandle(process);
    return found;
}

bool HasLoaded(DWORD processId, const std::string& fileName) {
    for (const LoadedModule& module : ModulesOf(processId)) {
        const std::size_t slash = module.path.find_last_of('\\');
        const std::string name = slash == std::string::npos ? module.path : module.path.substr(slash + 1);
        if (lstrcmpiA(name.c_str(), fileName.c_str()) == 0) return true;
    }
    return false;
}

}  // namespace e2e
