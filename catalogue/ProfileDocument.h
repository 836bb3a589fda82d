#pragma once
// An initialisation (profile) file held in memory: our own reader and writer with the
// Windows profile rules. Reading follows what GetPrivateProfileStringA and
// GetPrivateProfileIntA do on Windows; writing changes only the line it writes, adds a
// missing key right after the last key line of its section (before the comments and blank
// lines after it) and a missing section at the end of the file, and removes nothing but
// what KeepOnlyKeys is asked to.
// Comments (";" lines) are found by no read, key list or write. The empty section name is
// a "[]" header; the lines above the first header belong to no section.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsiCodePage.h"

class ProfileDocument {
public:
    // An empty file whose names and values are in the code page, which must outlive it.
    explicit ProfileDocument(const AnsiCodePage& codePage);
    ~ProfileDocument();
    ProfileDocument(ProfileDocument&&) noexcept;
    ProfileDocument& operator=(ProfileDocument&&) noexcept;

    // Reads the bytes of a file. A file that starts with a UTF-8 or UTF-16 byte-order mark
    // is text in that encoding; its names and values are given and taken in the ANSI code
    // page through codePage, and it is written back in its own encoding. The document
    // keeps codePage, which must outlive it.
    static ProfileDocument Parse(std::string_view bytes, const AnsiCodePage& codePage);

    // The value of a key in the first section of that name, quotes stripped; nothing when
    // the section or key is missing or the key's line has no "=". Whole, never cut.
    std::optional<std::string> GetString(std::string_view section, std::string_view key) const;
    // The same, and whether the value came through whole: false when a Unicode file's value
    // holds characters that the ANSI code page cannot hold, read with "?" in their place.
    std::optional<std::string> GetString(std::string_view section, std::string_view key,
                                         bool& whole) const;
    // The value as GetPrivateProfileIntA reads it; the default when missing or empty.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The names of the key lines that have a value, in the first section of that name, in
    // file order; a key given twice is named twice (only the first is read).
    std::vector<std::string> KeysOf(std::string_view section) const;
    // Whether a key line can hold the key: false for a name that a written line would read
    // as something else ("[x]" a header, ";x" a comment, "a=b" the key "a"), so that no
    // read finds it.
    bool CanHoldKey(std::string_view key) const;

    // A key line whose value already reads as `value` is left as it is, byte for byte: a
    // value with characters the code page cannot hold survives a save of what was read.
    void SetString(std::string_view section, std::string_view key, std::string_view value);

    // Removes the key lines of every section of that name whose key is none of `keys`, and
    // a section that is left without any line: the section holds the given keys only.
    void KeepOnlyKeys(std::string_view section, const std::vector<std::string>& keys);

    // The bytes of the file: lines it did not write as they were read, lines it added
    // ending in CR LF; a written last line that had no line end gets CR LF.
    std::string Serialize() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
