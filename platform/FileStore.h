#pragma once
// Files, by a path relative to the current directory or absolute. The paths are the
// program's own (the key set file and what is written beside it), so they are UTF-16,
// whatever the ANSI code page can hold; the content is bytes.

#include <string>

class FileStore {
public:
    virtual ~FileStore() = default;

    enum class FileRead { Read, Missing, Failed };
    virtual FileRead ReadFileContent(const std::u16string& path, std::string& content) = 0;
    // Writes the whole content beside the file (ReplacementPathFor), flushes it, then puts
    // it in the file's place in one step. False, with the old file untouched and nothing
    // left beside it, on any failure. A process killed meanwhile leaves the old file or the
    // new one, whole; what it left beside is taken away by the next replace. The file stays
    // what it is: through a symbolic link the link's target is replaced and the link stays;
    // the hidden and system attributes and the access list are kept, as ReplaceFileW keeps
    // them. A hard link becomes a file of its own.
    virtual bool ReplaceFileContent(const std::u16string& path, const std::string& content) = 0;
};

// The names beside a file that its next content is written to, tried in turn: a leftover
// that cannot be removed (read-only, or a folder of that name) blocks only its own name.
inline constexpr int kReplacementNames = 10;
inline std::u16string ReplacementPathFor(const std::u16string& path, int n = 0) {
    std::u16string name = path + u".~new";
    if (n > 0) name += static_cast<char16_t>(u'0' + n);
    return name;
}
