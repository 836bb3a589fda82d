#pragma once
// The current user's shell folders, where a per-user installer puts things, and whether
// a folder is there.

#include <string>

namespace install {

std::string LocalAppDataFolder();
// The Start menu's "Programs".
std::string StartMenuProgramsFolder();
std::string DesktopFolder();

bool FolderExists(const std::string& folder);

}  // namespace install
