#pragma once
// The current user's shell folders, where a per-user installer puts things, and plain
// folder listings.

#include <string>
#include <vector>

namespace install {

std::string LocalAppDataFolder();
// The Start menu's "Programs".
std::string StartMenuProgramsFolder();
std::string DesktopFolder();

bool FolderExists(const std::string& folder);
// The names in the folder, sorted byte by byte; empty when it does not exist.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace install
