#pragma once
// Shortcut files (.lnk) read back through the shell's own object, as Explorer reads them.

#include <optional>
#include <string>

namespace install {

struct ShortcutTarget {
    std::string path;
    std::string workingDirectory;
    std::string arguments;
};

// What the shortcut at `linkPath` starts; nothing when it cannot be read.
std::optional<ShortcutTarget> ReadShortcut(const std::string& linkPath);

}  // namespace install
