#include "tests/wine/support/TemporaryFolder.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/win32/WindowsApi.h"
#include "tests/wine/support/WideText.h"

namespace {

// Each entry of the folder but "." and "..", by its UTF-16 name: a test may make names
// that the ANSI code page cannot hold.
void ForEachEntry(const std::wstring& folder, const std::function<void(const WIN32_FIND_DATAW&)>& act) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") act(entry);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

void RemoveTree(const std::wstring& folder) {
    ForEachEntry(folder, [&folder](const WIN32_FIND_DATAW& entry) {
        const std::wstring inner = folder + L"\\" + entry.cFileName;
        SetFileAttributesW(inner.c_str(), FILE_ATTRIBUTE_NORMAL);
        // A link is removed, not what it names.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            RemoveTree(inner);
        else if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            RemoveDirectoryW(inner.c_str());
        else
            DeleteFileW(inner.c_str());
    });
    RemoveDirectoryW(folder.c_str());
}

// The start of the folder's name, in the system's code page.
std::string NameStem() { return GetACP() == 936 ? AnsiFromWide(L"热键测试") : "keyrunner-test"; }

}  // namespace

TemporaryFolder::TemporaryFolder() {
    static unsigned serial = 0;
    char base[2 * MAX_PATH] = {};
    if (!GetTempPathA(sizeof base, base)) throw std::runtime_error("no temporary folder");
    CreateDirectoryA(base, nullptr);   // a fresh prefix may name it without making it
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = std::string(base) + NameStem() + "." +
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

TemporaryFolder::~TemporaryFolder() { RemoveTree(WideFromAnsi(m_path)); }

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    ForEachEntry(WideFromAnsi(folder),
                 [&names](const WIN32_FIND_DATAW& entry) { names.push_back(AnsiFromWide(entry.cFileName)); });
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TemporaryFolder::Names() const { return NamesIn(m_path); }
