// Files: read whole, and replaced in one step, the file staying what it is. The paths are
// the program's own: UTF-16, through the "W" functions.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/GrowingText.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32Files final : public FileStore {
public:
    FileRead ReadFileContent(const std::u16string& path, std::string& content,
                             std::size_t maxBytes) override;
    Replaced PutFileContent(const std::u16string& path, const std::string& content,
                            const ExpectedContent& expected) override;
    Replaced PutFileCopy(const std::u16string& path, const std::u16string& from) override;
    std::u16string ShortPathName(const std::u16string& path) override;

private:
    // Fills the new file beside the one the path names, then puts it in place. `fill`
    // writes it through the handle: Done, or why not.
    Replaced Put(const std::u16string& path, const ExpectedContent& expected,
                 const std::function<Replaced(HANDLE)>& fill);
};

// What a replace keeps of the file it replaces, besides its security: the attributes a
// user sets (a read-only file is refused before).
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool WriteAll(HANDLE file, std::string_view content) {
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

// The file a path names in the end: through a symbolic link, its target, so that a save
// replaces the target and the link stays a link. Nothing when the file cannot be opened
// (it is missing) or the system cannot say.
std::optional<std::u16string> FinalPathOf(const std::u16string& path) {
    const HANDLE file = CreateFileW(WideChars(path), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    constexpr DWORD kFlags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const std::optional<std::u16string> final = GrowingText([file](wchar_t* buffer, DWORD size) {
        return GetFinalPathNameByHandleW(file, buffer, size, kFlags);
    });
    CloseHandle(file);
    return final;
}

// A symbolic link whose target is missing. Windows shows the link itself: its attributes
// name a reparse point while no file opens. Wine 8 hides such a link from every look-up;
// only a creation that the name refuses as existing tells it, and the probe goes with its
// handle where the name was free.
bool LeadsNowhere(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(WideChars(path));
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    const HANDLE probe = CreateFileW(WideChars(path), DELETE, 0, nullptr, CREATE_NEW,
                                     FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return false;
    }
    return GetLastError() == ERROR_FILE_EXISTS;
}

// Through a link whose target is missing, the target, made empty where the link names it:
// the rename of a replace then puts the new file there and the link stays. Nothing when
// the target cannot be made (its folder is missing too).
std::optional<std::u16string> MakeTargetOf(const std::u16string& link) {
    const HANDLE made = CreateFileW(WideChars(link), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE) return std::nullopt;
    CloseHandle(made);
    return FinalPathOf(link);
}

// The file for the next content, at the first free name beside the target, with the
// target's attributes. Saves cut short left theirs under these names: each goes first, so
// that none outlives this save; one that cannot go (read-only, or a folder of that name)
// blocks only its own name.
HANDLE CreateReplacement(const std::u16string& target, DWORD attributes, std::u16string& temporary) {
    for (int n = 0; n < kReplacementNames; ++n) DeleteFileW(WideChars(ReplacementPathFor(target, n)));
    for (int n = 0; n < kReplacementNames; ++n) {
        temporary = ReplacementPathFor(target, n);
        const HANDLE file = CreateFileW(WideChars(temporary), GENERIC_WRITE | WRITE_DAC, 0, nullptr,
                                        CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED)
            break;   // the folder refuses every name alike
    }
    return INVALID_HANDLE_VALUE;
}

// The replaced file's access list on the new one, through the handle that wrote it, as
// ReplaceFileW keeps it. Without the right to read it, the new file keeps the folder's.
void TakeSecurityOf(const std::u16string& target, HANDLE replacement) {
    DWORD size = 0;
    GetFileSecurityW(WideChars(target), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    if (size == 0) return;
    std::vector<BYTE> security(size);
    if (GetFileSecurityW(WideChars(target), DACL_SECURITY_INFORMATION, security.data(), size, &size))
        SetKernelObjectSecurity(replacement, DACL_SECURITY_INFORMATION, security.data());
}

}  // namespace

FileStore::FileRead Win32Files::ReadFileContent(const std::u16string& path, std::string& content,
                                                std::size_t maxBytes) {
    content.clear();
    // Writers are shut out while it is read: a file that another program holds open for
    // writing is being written, and is not taken half done.
    const HANDLE file = CreateFileW(WideChars(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return LeadsNowhere(path) ? FileRead::LeadsNowhere : FileRead::Missing;
        if (error == ERROR_PATH_NOT_FOUND) return FileRead::Missing;
        return error == ERROR_SHARING_VIOLATION ? FileRead::Busy : FileRead::Failed;
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        CloseHandle(file);
        return FileRead::TooLarge;
    }
    if (size.QuadPart > 0 && static_cast<unsigned long long>(size.QuadPart) < content.max_size())
        content.reserve(static_cast<std::size_t>(size.QuadPart));
    FileRead outcome = FileRead::Read;
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            outcome = GetLastError() == ERROR_LOCK_VIOLATION ? FileRead::Busy : FileRead::Failed;
            content.clear();
            break;
        }
        if (got == 0) break;
        if (content.size() + got > maxBytes) {   // it grew while it was read
            outcome = FileRead::TooLarge;
            content.clear();
            break;
        }
        content.append(buffer, got);
    }
    CloseHandle(file);
    return outcome;
}

FileStore::Replaced Win32Files::Put(const std::u16string& path, const ExpectedContent& expected,
                                    const std::function<Replaced(HANDLE)>& fill) {
    std::optional<std::u16string> final = FinalPathOf(path);
    // The target made through a link that led nowhere goes again if the replace does not
    // go through, so that the link is left as it was.
    std::optional<std::u16string> made;
    if (!final && LeadsNowhere(path)) {
        made = MakeTargetOf(path);
        if (!made) return Replaced::Failed;
        final = made;
    }
    const std::u16string target = final.value_or(path);
    const auto giveUp = [&](Replaced outcome) {
        if (made) DeleteFileW(WideChars(*made));
        return outcome;
    };
    // Windows refuses to move a file onto a read-only one, Wine does not: ask first, so
    // both keep such a file.
    const DWORD attributes = GetFileAttributesW(WideChars(target));
    const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
    if (replacing && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return giveUp(Replaced::Failed);

    std::u16string temporary;
    const HANDLE file = CreateReplacement(
        target, replacing ? (attributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE : FILE_ATTRIBUTE_NORMAL,
        temporary);
    if (file == INVALID_HANDLE_VALUE) return giveUp(Replaced::Failed);
    Replaced outcome = fill(file);
    if (outcome == Replaced::Done && !FlushFileBuffers(file)) outcome = Replaced::Failed;
    if (outcome == Replaced::Done && replacing) TakeSecurityOf(target, file);
    if (!CloseHandle(file) && outcome == Replaced::Done) outcome = Replaced::Failed;
    // The file is read again only now, when all that is left is the rename: a change that
    // another program made while the new file was written is not overwritten.
    if (outcome == Replaced::Done && expected.checked()) {
        std::string now;
        switch (ReadFileContent(target, now, expected.MostBytes())) {
        case FileRead::Read:
            // The empty target made above stands for no file.
            outcome = expected.Matches(!(made && now.empty()), now) ? outcome : Replaced::Changed;
            break;
        case FileRead::Missing:
        case FileRead::LeadsNowhere: outcome = expected.Matches(false, now) ? outcome : Replaced::Changed; break;
        case FileRead::TooLarge: outcome = Replaced::Changed; break;
        case FileRead::Busy: outcome = Replaced::Busy; break;
        case FileRead::Failed: outcome = Replaced::Failed; break;
        }
    }
    // One rename puts it in place: ReplaceFileW is no single step under Wine (a process
    // killed inside it leaves no file) and leaves a file of its own behind when it fails,
    // so what it keeps is taken over above instead.
    if (outcome == Replaced::Done &&
        MoveFileExW(WideChars(temporary), WideChars(target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Replaced::Done;
    if (outcome == Replaced::Done) {
        // What another program that holds either file for a moment makes the rename meet.
        const DWORD error = GetLastError();
        outcome = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_FILE_NOT_FOUND
                      ? Replaced::Busy
                      : Replaced::Failed;
    }
    DeleteFileW(WideChars(temporary));
    return giveUp(outcome);
}

FileStore::Replaced Win32Files::PutFileContent(const std::u16string& path, const std::string& content,
                                               const ExpectedContent& expected) {
    return Put(path, expected, [&](HANDLE file) { return WriteAll(file, content) ? Replaced::Done : Replaced::Failed; });
}

FileStore::Replaced Win32Files::PutFileCopy(const std::u16string& path, const std::u16string& from) {
    return Put(path, ExpectedContent::Anything(), [&](HANDLE file) {
        const HANDLE source = CreateFileW(WideChars(from), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (source == INVALID_HANDLE_VALUE)
            return GetLastError() == ERROR_SHARING_VIOLATION ? Replaced::Busy : Replaced::Failed;
        std::string buffer(1u << 20, '\0');
        Replaced outcome = Replaced::Done;
        for (;;) {
            DWORD got = 0;
            if (!ReadFile(source, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
                outcome = Replaced::Failed;
                break;
            }
            if (got == 0) break;
            if (!WriteAll(file, std::string_view(buffer.data(), got))) {
                outcome = Replaced::Failed;
                break;
            }
        }
        CloseHandle(source);
        return outcome;
    });
}

std::u16string Win32Files::ShortPathName(const std::u16string& path) {
    return GrowingText([&path](wchar_t* buffer, DWORD size) {
        return GetShortPathNameW(WideChars(path), buffer, size);
    }).value_or(std::u16string());
}

std::unique_ptr<FileStore> MakeWin32Files() { return std::make_unique<Win32Files>(); }
