#include "ShellOpen.h"

#include <shellapi.h>

#include <stdexcept>

namespace install {

ProgramProcess OpenThroughShell(const std::string& file, const std::string& programPath) {
    const std::set<DWORD> before = RunningProcessIds();
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    execute.lpVerb = "open";
    execute.lpFile = file.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExA(&execute)) {
        throw std::runtime_error("the shell did not open " + file + " (error " +
                                 std::to_string(GetLastError()) + ")");
    }
    if (execute.hProcess) {
        WaitForInputIdle(execute.hProcess, 10000);
        return ProgramProcess(execute.hProcess);
    }
    // Windows hands over the process of a shortcut's target; Wine's shell starts it
    // through the shortcut's own "open" command and hands over nothing.
    return WaitForNewProcessOf(programPath, before);
}

}  // namespace install
