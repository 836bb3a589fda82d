/*
 * Builds the paths and command lines of a per-user installation, and runs or undoes it. Removal
 * checks no result, so a missing file, shortcut or entry does not stop it.
 */
#include "tests/wine/support/TemporaryFolder.h"
#include "Installation.h"

#include "ProcessTree.h"
#include "UserFolders.h"
#include "UserRegistry.h"

namespace install {

std::string DefaultInstallFolder() { return LocalAppDataFolder() + "\\Programs\\Keyrunner"; }
std::string StartMenuShortcut() { return StartMenuProgramsFolder() + "\\Keyrunner.lnk"; }
std::string DesktopShortcut() { return DesktopFolder() + "\\Keyrunner.lnk"; }

std::optional<DWORD> InstallSilently(const std::string& setupExe, const std::string& arguments) {
    std::string commandLine = "\"" + setupExe + "\" /S";
    if (!arguments.empty()) commandLine += " " + arguments;
    return RunToTheEnd(commandLine);
}

bool UninstallQuietly() {
    const auto command = ReadUserString(kUninstallKey, "QuietUninstallString");
    if (!command) return false;
    // The exit status is not looked at: true says only that the command ran to its end, not that
    // it removed anything.
    return RunToTheEnd(*command).has_value();
}

void RemoveInstallation(const std::string& folder) {
    for (const std::string& name : NamesIn(folder)) {
        DeleteFileA((folder + "\\" + name).c_str());
    }
    // Works only on an empty folder, so the files go first.
    RemoveDirectoryA(folder.c_str());
    DeleteFileA(StartMenuShortcut().c_str());
    DeleteFileA(DesktopShortcut().c_str());
    DeleteUserKey(kUninstallKey);
}

}  // namespace install
