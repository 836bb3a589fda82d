#pragma once
// Shell shortcut files (.lnk), made as Explorer makes them.

#include <string>

// Writes a shortcut at `linkPath` to `targetPath`; false on failure.
bool CreateShortcut(const std::string& linkPath, const std::string& targetPath);
