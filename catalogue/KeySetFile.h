#pragma once
// The key set file KeySet.ini: the list of bindings from one run to the next.
//   [Count]   KeySetCount=<entries>
//   [VK]      VK_<position>=<key name>
//   [HotKey]  <key name>=<identifier>
//   [KeyName] <key name>=<path>
//   [KeyDesc] <key name>=<list line>
//   [IfRunning] <key name>=Switch, for a binding that switches to its running program; no
//             line: it starts the program at each press

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/HotKeyList.h"
#include "catalogue/ProfileDocument.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileStore.h"

inline constexpr const char16_t* kKeySetName = u"KeySet.ini";

// The full path of the key set file in the directory, which the program takes at start-up
// and keeps: the current directory may move later. Without a directory, the relative name.
std::u16string KeySetPathIn(const std::optional<std::u16string>& directory);

// No key set is larger than a few kilobytes: a file past this is not one, and is not read.
inline constexpr std::size_t kMaxKeySetBytes = 32u << 20;

// Where a save keeps the file as it found it, when another program changed it meanwhile.
inline std::u16string KeySetBackupPath(const std::u16string& keySetPath) {
    return keySetPath + u".bak";
}

// The key set file as this copy of the program last read or wrote it. A save holds the file
// it finds against it to tell a change that another program made meanwhile, such as a hand
// edit while Keyrunner runs. Unknown until a read or a write has seen the file.
class KnownKeySet {
public:
    // What a read found: the bytes, a missing file, or nothing known (a failed read, a file
    // too large or being written).
    void Saw(FileStore::FileRead read, const std::string& bytes);
    // How the last read went.
    FileStore::FileRead found() const { return m_found; }
    // The bytes last seen; nothing when unknown or missing.
    const std::optional<std::string>& bytes() const { return m_bytes; }
    // True when the file as found holds other bytes than this copy last saw, or holds bytes
    // this copy never could read. A file that has gone keeps nothing that a save would lose.
    bool ChangedOutside(FileStore::FileRead read, const std::string& bytes) const;

private:
    FileStore::FileRead m_found = FileStore::FileRead::Failed;
    std::optional<std::string> m_bytes;   // nothing: no file, or none known
};

// The entries the file holds, in position order. A missing or unreadable file holds none.
// Positions past the last "VK_n" line of the file yield nothing, whatever the count says.
// inexactPaths, when given, receives the positions (ascending) of the entries whose path
// holds characters the ANSI code page cannot hold: what was read names no file.
std::vector<HotKeyItem> ReadKeySetEntries(const ProfileDocument& file,
                                          std::vector<std::size_t>* inexactPaths = nullptr);
// `known` takes what the read found. A file past kMaxKeySetBytes is not read; one that
// another program is writing is waited for (`pause`), as a save waits.
std::vector<HotKeyItem> ReadKeySetFile(FileStore& files, const AnsiCodePage& codePage,
                                       const std::u16string& path, KnownKeySet& known,
                                       std::vector<std::size_t>* inexactPaths = nullptr,
                                       const PauseFor& pause = [](unsigned) {});

// Writes the count and every entry's keys into the file content; other lines stay, except
// the lines of section IfRunning for key names that do not switch (a deleted binding's, one
// set back to start each time). An entry whose key name no key line can hold (a
// hand-edited "[Count]") gets its VK line only.
void WriteKeySetEntries(ProfileDocument& file, const HotKeyList& list);
enum class KeySetSaved {
    Saved,
    SavedAfterOutsideChange,   // the file as another program left it is in KeySetBackupPath
    SavedAfterTooLarge,        // the file too large to be a key set is in KeySetBackupPath
    Failed,                    // nothing written: the file unreadable, or no copy or file made
};

// Writes the list to the key set file in one step. When another program changed the file
// since `known` saw it, or it is too large to be a key set, the file as found is first
// copied to KeySetBackupPath, replacing an older copy; without that copy nothing is saved.
// Then the list in memory is saved as ever, into the file as found (no merge); into what
// `known` saw when the file is found empty, which holds nothing to keep. `known` takes what
// was written.
// Nothing a save has seen is lost: a file that another program holds open for writing is
// waited for, and the new file is put in place only while the file still holds what the
// save found; a change made meanwhile starts the save again from it. A file that another
// program holds for a moment is waited for too, `pause` between the tries, for about 2 s.
KeySetSaved SaveKeySetFile(FileStore& files, const AnsiCodePage& codePage,
                           const std::u16string& path, const HotKeyList& list, KnownKeySet& known,
                           const PauseFor& pause = [](unsigned) {});
