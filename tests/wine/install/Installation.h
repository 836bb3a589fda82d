#pragma once
// Keyrunner as the installer puts it on a user's machine: where it goes, what it leaves,
// and the installer and uninstaller run as a user or a deployment tool runs them.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

namespace install {

inline constexpr const char* kUninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Keyrunner";

// The user's programs folder's Keyrunner, where an installation goes unless told otherwise.
std::string DefaultInstallFolder();
std::string StartMenuShortcut();
std::string DesktopShortcut();

// Runs the installer with /S and the arguments (a chosen folder, "/D=…", comes last);
// its exit status, nothing when it did not run to the end.
std::optional<DWORD> InstallSilently(const std::string& setupExe,
                                     const std::string& arguments = "");
// Runs the uninstall entry's QuietUninstallString to the end; false when there is no
// entry or it did not end.
bool UninstallQuietly();

// Takes away whatever an installation into the folder may have left, KeySet.ini too, and
// the shortcuts and the uninstall entry: the tidying between tests.
void RemoveInstallation(const std::string& folder);

}  // namespace install
