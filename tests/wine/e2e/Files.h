#pragma once
// Files of a test run: a fresh working directory per test and byte-exact file access.

#include <optional>
#include <string>

namespace e2e {

// A new empty directory under the temporary folder, removed with everything in it when
// the object goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return m_path; }
    // The full path of a file in the directory.
    std::string File(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
bool CopyFileTo(const std::string& from, const std::string& to);

}  // namespace e2e
