#include "tests/wine/support/TemporaryFolder.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/win32/WindowsApi.h"

namespace {

// Each entry of the folder but "." and "..".
void ForEachEntry(const std::string& folder, const std::function<void(const WIN32_FIND_DATAA&)>& act) {
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = entry.cFileName;
        if (name != "." && name != "..") act(entry);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

void RemoveTree(const std::string& folder) {
    ForEachEntry(folder, [&folder](const WIN32_FIND_DATAA& entry) {
        const std::string inner = folder + "\\" + entry.cFileName;
        SetFileAttributesA(inner.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            RemoveTree(inner);
        else
            DeleteFileA(inner.c_str());
    });
    RemoveDirectoryA(folder.c_str());
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    static unsigned serial = 0;
    char base[2 * MAX_PATH] = {};
    if (!GetTempPathA(sizeof base, base)) throw std::runtime_error("no temporary folder");
    CreateDirectoryA(base, nullptr);   // a fresh prefix may name it without making it
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = std::string(base) + "热键测试." +
                                      std::to_string(GetCurrentProcessId()) + "." +
                                      std::to_string(++serial);
        if (!CreateDirectoryA(candidate.c_str(), nullptr)) continue;   // left by an earlier run
        char full[2 * MAX_PATH];
        const DWORD length = GetLongPathNameA(candidate.c_str(), full, sizeof full);
        m_path = (length > 0 && length < sizeof full) ? std::string(full) : candidate;
        return;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TemporaryFolder::~TemporaryFolder() { RemoveTree(m_path); }

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    ForEachEntry(folder, [&names](const WIN32_FIND_DATAA& entry) { names.push_back(entry.cFileName); });
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TemporaryFolder::Names() const { return NamesIn(m_path); }
