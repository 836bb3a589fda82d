#pragma once
// Byte-exact file access through the C++ run time, or for UTF-16 paths (a name the ANSI
// code page cannot hold) through the "W" functions, so that the checks do not lean on the
// code under test.

#include <optional>
#include <string>

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// Writes the bytes as the whole file; false when that failed.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

std::optional<std::string> ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool FileExists(const std::wstring& path);
