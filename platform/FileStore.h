#pragma once
// Files, by a path relative to the current directory or absolute.

#include <string>

class FileStore {
public:
    virtual ~FileStore() = default;

    enum class FileRead { Read, Missing, Failed };
    virtual FileRead ReadFileContent(const std::string& path, std::string& content) = 0;
    // Writes the whole content beside the file, flushes it, then puts it in the file's
    // place in one step. False, with the old file untouched, on any failure.
    virtual bool ReplaceFileContent(const std::string& path, const std::string& content) = 0;
};
