#pragma once
// Files, by a path relative to the current directory or absolute.

#include <string>

class FileStore {
public:
    virtual ~FileStore() = default;

    enum class FileRead { Read, Missing, Failed };
    virtual FileRead ReadFileContent(const std::string& path, std::string& content) = 0;
    // Writes the whole content beside the file (ReplacementPathFor), flushes it, then puts
    // it in the file's place in one step. False, with the old file untouched and nothing
    // left beside it, on any failure. A process killed meanwhile leaves the old file or the
    // new one, whole; what it left beside is taken away by the next replace.
    virtual bool ReplaceFileContent(const std::string& path, const std::string& content) = 0;
};

// The one name beside a file that its next content is written to.
inline std::string ReplacementPathFor(const std::string& path) { return path + ".~new"; }
