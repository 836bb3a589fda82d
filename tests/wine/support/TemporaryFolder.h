#pragma once
// A fresh empty folder under the temporary folder, removed with everything in it when the
// object goes. At code page 936 its name is Chinese, so that the paths are those of a
// Chinese user; at any other it is ASCII, the paths the checks of other code pages use.

#include <string>
#include <vector>

// The names of what a folder holds, sorted; none when it cannot be listed.
std::vector<std::string> NamesIn(const std::string& folder);

class TemporaryFolder {
public:
    // Throws when no folder can be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // In its long form, so that it compares equal to what a program reports.
    const std::string& path() const { return m_path; }
    // The full path of a file in the folder.
    std::string File(const std::string& name) const { return m_path + "\\" + name; }
    // The names of what the folder holds, sorted.
    std::vector<std::string> Names() const;

private:
    std::string m_path;
};
