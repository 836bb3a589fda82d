#include "catalogue/SwitchToRunning.h"

#include <algorithm>
#include <vector>
#include <string_view>

#include "catalogue/AsciiCase.h"

namespace {

// Whether the path ends in the extension, compared without regard to case. The bytes of
// an ASCII extension after a dot are never the trail bytes of a double-byte character.
bool HasExtension(std::string_view path, std::string_view extension) {
    return path.size() > extension.size() &&
           EqualsIgnoringAsciiCase(path.substr(path.size() - extension.size()), extension);
}

}  // namespace

std::optional<std::string> ProgramOfBinding(RunningPrograms& programs, const std::string& path) {
    if (HasExtension(path, ".exe")) return path;
    if (!HasExtension(path, ".lnk")) return std::nullopt;
    std::optional<std::string> target = programs.ShortcutTarget(path);
    if (!target || !HasExtension(*target, ".exe")) return std::nullopt;
    return target;
}

WindowHandle SwitchableWindowOf(RunningPrograms& programs, const std::string& program) {
    // A process is asked once, however many windows it has; a desktop runs few processes
    // with windows to switch to.
    std::vector<unsigned long> notFromIt;
    for (const TopLevelWindow& window : programs.TopLevelWindows()) {
        if (!window.visible || window.toolWindow || window.owned) continue;
        if (std::find(notFromIt.begin(), notFromIt.end(), window.processId) != notFromIt.end()) continue;
        if (programs.RunsFrom(window.processId, program)) return window.window;
        notFromIt.push_back(window.processId);
    }
    return 0;
}

bool SwitchToRunningProgram(RunningPrograms& programs, const std::string& path) {
    const std::optional<std::string> program = ProgramOfBinding(programs, path);
    if (!program) return false;
    const WindowHandle window = SwitchableWindowOf(programs, *program);
    if (!window) return false;
    programs.BringToFront(window);
    return true;
}
