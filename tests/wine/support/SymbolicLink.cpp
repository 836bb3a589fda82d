#include "tests/wine/support/SymbolicLink.h"

#include <vector>

#include "platform/win32/WindowsApi.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/WideText.h"

namespace {

bool IsWindowsLink(const std::wstring& path) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           entry.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

// The Unix path Wine keeps a Windows path under, as UTF-16 that Wine turns back into it
// on a Unix program's command line; empty on Windows.
std::wstring UnixPathOf(const std::wstring& path) {
    using UnixFileName = char*(CDECL*)(LPCWSTR);
    const auto unixFileName = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName) return {};
    char* name = unixFileName(path.c_str());
    if (!name) return {};
    constexpr UINT kUnixCodePage = 65010;   // Wine's CP_UNIXCP: the Unix locale's character set
    const int units = MultiByteToWideChar(kUnixCodePage, 0, name, -1, nullptr, 0);
    std::wstring wide(units > 0 ? static_cast<std::size_t>(units) : 0, L'\0');
    if (units > 0) MultiByteToWideChar(kUnixCodePage, 0, name, -1, wide.data(), units);
    HeapFree(GetProcessHeap(), 0, name);
    if (!wide.empty()) wide.pop_back();   // the terminator
    return wide;
}

// Starts a Unix program (Wine runs one given by its path on drive Z:). Wine hands back
// no handle to wait on: the caller waits for what the program does. What it fills in
// names no child (Wine 8 gave 0 and 0x52) and is left alone: closing it closed a handle of
// this process, once the one Wine keeps for the session's named objects, after which every
// named mutex failed to open (ERROR_INVALID_HANDLE).
bool StartUnix(const std::wstring& program, const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    return CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process) != FALSE;
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

bool MakeSymbolicLink(const std::string& folder, const std::string& name, const std::string& target) {
    const std::wstring link = WideFromAnsi(folder + "\\" + name);
    // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE: Windows 10 in developer mode needs no
    // administrator for it.
    CreateSymbolicLinkW(link.c_str(), WideFromAnsi(target).c_str(), 0x2);
    if (IsWindowsLink(link)) return true;
    const std::wstring unixLink = UnixPathOf(link);
    const std::wstring unixTarget = UnixPathOf(WideFromAnsi(folder + "\\" + target));
    if (unixLink.empty() || unixTarget.empty() ||
        !StartUnix(L"Z:\\bin\\ln", L"/bin/ln -s " + Quoted(unixTarget) + L" " + Quoted(unixLink)))
        return false;
    return WaitUntil([&] { return GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES; });
}

bool SameFile(const std::string& a, const std::string& b) {
    const auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
        const HANDLE file = CreateFileW(WideFromAnsi(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        const bool got = GetFileInformationByHandle(file, &info) != FALSE;
        CloseHandle(file);
        return got;
    };
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    return identity(a, first) && identity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}
