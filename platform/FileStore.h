#pragma once
// Files, by a path relative to the current directory or absolute. The paths are the
// program's own (the key set file and what is written beside it), so they are UTF-16,
// whatever the ANSI code page can hold; the content is bytes.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

// What a replace expects to find in the file's place: anything, no file, or the bytes a
// read found there (held by the caller while the replace runs).
class ExpectedContent {
public:
    static ExpectedContent Anything() { return ExpectedContent(false, nullptr); }
    static ExpectedContent NoFile() { return ExpectedContent(true, nullptr); }
    static ExpectedContent Bytes(const std::string& bytes) { return ExpectedContent(true, &bytes); }

    bool checked() const { return m_checked; }
    // Whether a file found there (or none) is what was expected.
    bool Matches(bool exists, const std::string& bytes) const {
        if (!m_checked) return true;
        return m_bytes ? exists && bytes == *m_bytes : !exists;
    }
    // The most bytes a file that matches can hold.
    std::size_t MostBytes() const { return m_bytes ? m_bytes->size() : 0; }

private:
    ExpectedContent(bool checked, const std::string* bytes) : m_checked(checked), m_bytes(bytes) {}
    bool m_checked;
    const std::string* m_bytes;
};

class FileStore {
public:
    virtual ~FileStore() = default;

    // Busy: another program has the file open for writing; it is being written, and will be
    // whole once that program lets go. TooLarge: more than maxBytes; nothing is read.
    // LeadsNowhere: a symbolic link whose target is missing (a synced folder not there yet);
    // there is no file, as with Missing.
    enum class FileRead { Read, Missing, Failed, Busy, TooLarge, LeadsNowhere };
    static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();
    virtual FileRead ReadFileContent(const std::u16string& path, std::string& content,
                                     std::size_t maxBytes = kAnySize) = 0;

    // Busy: another program holds the file (or the new one) for a moment, as a virus
    // scanner or the indexer does a file just written: the rename met an access denied, a
    // sharing violation or a file not found, and the same replace may work a moment later.
    // Changed: the file no longer holds what was expected.
    enum class Replaced { Done, Busy, Changed, Failed };

    // Writes the whole content beside the file (ReplacementPathFor), flushes it, then puts
    // it in the file's place in one step, once the file still holds what was expected, read
    // as late as can be. Anything but Done leaves the old file untouched and nothing beside
    // it. A process killed meanwhile leaves the old file or the new one, whole; what it left
    // beside is taken away by the next replace. The file stays what it is: through a
    // symbolic link the link's target is replaced and the link stays; the hidden and system
    // attributes and the access list are kept, as ReplaceFileW keeps them. A hard link
    // becomes a file of its own. Through a link whose target is missing the target is made,
    // in the folder the link names; where it cannot be, nothing changes.
    virtual Replaced PutFileContent(const std::u16string& path, const std::string& content,
                                    const ExpectedContent& expected) = 0;
    // The same with the whole content of the file `from`, never held in memory.
    virtual Replaced PutFileCopy(const std::u16string& path, const std::u16string& from) = 0;

    // Whatever the file holds now; true when it was replaced.
    bool ReplaceFileContent(const std::u16string& path, const std::string& content) {
        return PutFileContent(path, content, ExpectedContent::Anything()) == Replaced::Done;
    }

    // The path of an existing file in its short (8.3) form: each name its short one where
    // the volume keeps one, the long one where it keeps none (GetShortPathNameW). Empty
    // when the file cannot be found.
    virtual std::u16string ShortPathName(const std::u16string& path) = 0;
};

// Waits between two tries of a file that another program holds for a moment.
using PauseFor = std::function<void(unsigned milliseconds)>;

// The names beside a file that its next content is written to, tried in turn: a leftover
// that cannot be removed (read-only, or a folder of that name) blocks only its own name.
inline constexpr int kReplacementNames = 10;
inline std::u16string ReplacementPathFor(const std::u16string& path, int n = 0) {
    std::u16string name = path + u".~new";
    if (n > 0) name += static_cast<char16_t>(u'0' + n);
    return name;
}
