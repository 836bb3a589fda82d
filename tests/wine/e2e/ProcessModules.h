#pragma once
// The libraries a running process has loaded.

#include "platform/win32/WindowsApi.h"

#include <string>

namespace e2e {

// Whether the process has loaded the library of that file name (any case); false when
// the process cannot be looked at.
bool HasLoaded(DWORD processId, const std::string& fileName);

}  // namespace e2e
