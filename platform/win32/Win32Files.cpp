// Files: read whole, and replaced in one step.
#include <algorithm>
#include <string>

#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32Files final : public FileStore {
public:
    FileRead ReadFileContent(const std::string& path, std::string& content) override;
    bool ReplaceFileContent(const std::string& path, const std::string& content) override;
};

bool WriteAll(HANDLE file, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, content.data() + done, chunk, &written, nullptr) || written != chunk)
            return false;
        done += written;
    }
    return true;
}

// The file for the next content. A save that was cut short left one under the same name:
// it goes first, so that it neither blocks this save nor outlives it.
HANDLE CreateReplacement(const std::string& temporary) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
        if (!DeleteFileA(temporary.c_str())) break;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

FileStore::FileRead Win32Files::ReadFileContent(const std::string& path, std::string& content) {
    content.clear();
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileRead::Missing
                                                                               : FileRead::Failed;
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 &&
        static_cast<unsigned long long>(size.QuadPart) < content.max_size())
        content.reserve(static_cast<std::size_t>(size.QuadPart));
    FileRead outcome = FileRead::Read;
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            outcome = FileRead::Failed;
            content.clear();
            break;
        }
        if (got == 0) break;
        content.append(buffer, got);
    }
    CloseHandle(file);
    return outcome;
}

bool Win32Files::ReplaceFileContent(const std::string& path, const std::string& content) {
    // Windows refuses to move a file onto a read-only one, Wine does not: ask first, so
    // both keep such a file.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return false;

    const std::string temporary = ReplacementPathFor(path);
    const HANDLE file = CreateReplacement(temporary);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool written = WriteAll(file, content) && FlushFileBuffers(file);
    written = CloseHandle(file) && written;
    if (written &&
        MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileA(temporary.c_str());
    return false;
}

std::unique_ptr<FileStore> MakeWin32Files() { return std::make_unique<Win32Files>(); }
