/*
 * File helpers on ANSI paths, and a temporary directory that lives as long as its object. The
 * constructor throws when it cannot make the directory; the other helpers report failure by their
 * return value. The destructor removes the tree without checking results, so a file still in use
 * can stay behind.
 */
#include "Files.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace e2e {

namespace {

// Works from the leaves up, because RemoveDirectoryA takes only empty directories.
void RemoveTree(const std::string& directory) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // Following these two entries would recurse into the same directory without end or
            // climb out of the tree.
            if (name == "." || name == "..") continue;
            const std::string path = directory + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                // DeleteFileA refuses read-only files, so the attribute is cleared first.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search, &found));
        // Closed before the removal below, since an open search keeps the directory in use.
        FindClose(search);
    }
    RemoveDirectoryA(directory.c_str());
}

}  // namespace

TempDirectory::TempDirectory() {
    char base[MAX_PATH];
    if (!GetTempPathA(MAX_PATH, base)) throw std::runtime_error("no temporary folder");
    // CreateDirectoryA fails on an existing name, so success claims it. A tick count of 5000 gives
    // the suffix 5000, then about 5001 on the next attempt.
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = std::string(base) + "keyrunner-e2e-" +
                                      std::to_string(GetCurrentProcessId()) + "-" +
                                      std::to_string(GetTickCount() + attempt);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            // The long form, so that it compares equal to what the program reports.
            char full[MAX_PATH];
            // Needs an existing path, hence after the creation; 0 means failure and MAX_PATH or
            // more a short buffer, and both keep the candidate.
            const DWORD length = GetLongPathNameA(candidate.c_str(), full, MAX_PATH);
            m_path = (length > 0 && length < MAX_PATH) ? std::string(full) : candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDirectory::~TempDirectory() { RemoveTree(m_path); }

std::optional<std::string> ReadFileBytes(const std::string& path) {
    // Binary mode keeps CR LF as it is; an empty file gives an empty string, one that cannot be
    // opened nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out write errors that buffering would hide until the stream closes.
    return static_cast<bool>(out.flush());
}

bool FileExists(const std::string& path) {
    // True for directories too.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CopyFileTo(const std::string& from, const std::string& to) {
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

}  // namespace e2e
