/*
 * Asks the shell for the current user's folders and the file system whether a folder is there; a
 * failed shell query throws, so no caller builds a path on an empty name.
 */
#include "UserFolders.h"

#include "platform/win32/WindowsApi.h"
#include <shlobj.h>

#include <algorithm>
#include <stdexcept>

namespace install {

namespace {

std::string ShellFolder(int csidl) {
    char path[MAX_PATH];
    if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) {
        throw std::runtime_error("no shell folder " + std::to_string(csidl));
    }
    return path;
}

}  // namespace

std::string LocalAppDataFolder() { return ShellFolder(CSIDL_LOCAL_APPDATA); }
std::string StartMenuProgramsFolder() { return ShellFolder(CSIDL_PROGRAMS); }
std::string DesktopFolder() { return ShellFolder(CSIDL_DESKTOPDIRECTORY); }

bool FolderExists(const std::string& folder) {
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    // A plain file has attributes too, so the directory bit decides.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace install
