#pragma once
// A fresh empty folder with a Chinese name under the temporary folder, removed with
// everything in it when the object goes.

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
