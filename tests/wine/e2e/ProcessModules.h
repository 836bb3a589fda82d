#pragma once
// The libraries a running process has loaded.

#include "platform/win32/WindowsApi.h"

#include <string>
#include <vector>

namespace e2e {

struct LoadedModule {
    std::string path;
    DWORD imageSize;   // what it takes in memory
};

// Every module the process holds; empty when the process cannot be looked at.
std::vector<LoadedModule> ModulesOf(DWORD processId);

// Whether the process has loaded the library of that file name (any case); false when
// the process cannot be looked at.
bool HasLoaded(DWORD processId, const std::string& fileName);

}  // namespace e2e
