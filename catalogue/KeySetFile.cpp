#include "catalogue/KeySetFile.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "catalogue/AsciiCase.h"
#include "catalogue/WhileBusy.h"

namespace {

constexpr const char* kCount = "Count";
constexpr const char* kKeySetCount = "KeySetCount";
constexpr const char* kVk = "VK";
constexpr const char* kHotKey = "HotKey";
constexpr const char* kKeyName = "KeyName";
constexpr const char* kKeyDesc = "KeyDesc";
constexpr const char* kIfRunning = "IfRunning";
constexpr const char* kSwitch = "Switch";

// Rounds of a save that another program keeps changing the file under; then it fails.
constexpr int kSaveRounds = 5;

// More positions than a save of any real list writes. Positions without a "VK" line still
// load as empty entries, so a count and a "VK_n" key in the billions must not be followed.
constexpr long long kMaxPositions = 100000;

std::string PositionKey(long long position) { return "VK_" + std::to_string(position); }

// The position a key of section VK names when it is "VK_" and a decimal number without
// leading zeros, the form a save writes; -1 otherwise.
long long PositionOfKey(std::string_view key) {
    if (key.size() < 4 || !EqualsIgnoringAsciiCase(key.substr(0, 3), "VK_")) return -1;
    const std::string_view digits = key.substr(3);
    if (digits.size() > 1 && digits[0] == '0') return -1;
    long long position = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    return position;
}

IfRunning IfRunningOf(const std::optional<std::string>& value) {
    return value && EqualsIgnoringAsciiCase(*value, kSwitch) ? IfRunning::SwitchToIt : IfRunning::StartEachTime;
}

}  // namespace

std::u16string KeySetPathIn(const std::optional<std::u16string>& directory) {
    if (!directory || directory->empty()) return std::u16string(u".\\") + kKeySetName;
    const char16_t last = directory->back();
    return *directory + (last == u'\\' || last == u'/' ? u"" : u"\\") + kKeySetName;
}

std::vector<HotKeyItem> ReadKeySetEntries(const ProfileDocument& file,
                                          std::vector<std::size_t>* inexactPaths) {
    const int count = file.GetInt(kCount, kKeySetCount, 0);
    if (count <= 0) return {};
    long long lastPosition = -1;
    std::vector<long long> named;
    for (const std::string& key : file.KeysOf(kVk)) {
        named.push_back(PositionOfKey(key));
        lastPosition = std::max(lastPosition, named.back());
    }
    const long long positions = std::min({static_cast<long long>(count), lastPosition + 1, kMaxPositions});
    // Only positions with a VK line are looked up: a hostile count with one far VK line asks
    // for no lookup at each of the positions before it.
    std::vector<bool> hasLine(static_cast<std::size_t>(std::max(0LL, positions)));
    for (const long long position : named)
        if (position >= 0 && position < positions) hasLine[static_cast<std::size_t>(position)] = true;

    std::vector<HotKeyItem> entries;
    entries.reserve(static_cast<std::size_t>(std::max(0LL, positions)));
    for (long long i = 0; i < positions; ++i) {
        HotKeyItem item;
        if (hasLine[static_cast<std::size_t>(i)])
            item.strHotKey = file.GetString(kVk, PositionKey(i)).value_or("");
        const std::string& name = item.strHotKey;
        item.nId = name.empty() ? 0 : file.GetInt(kHotKey, name, 0);
        bool wholePath = true;
        item.strKeyName = name.empty() ? "" : file.GetString(kKeyName, name, wholePath).value_or("");
        if (!wholePath && inexactPaths) inexactPaths->push_back(entries.size());
        item.strKeyDesc = name.empty() ? "" : file.GetString(kKeyDesc, name).value_or("");
        if (!name.empty()) item.eIfRunning = IfRunningOf(file.GetString(kIfRunning, name));
        entries.push_back(std::move(item));
    }
    return entries;
}

void KnownKeySet::Saw(FileStore::FileRead read, const std::string& bytes) {
    m_found = read;
    m_bytes = read == FileStore::FileRead::Read ? std::optional<std::string>(bytes) : std::nullopt;
}

bool KnownKeySet::ChangedOutside(FileStore::FileRead read, const std::string& bytes) const {
    using FileRead = FileStore::FileRead;
    if (read != FileRead::Read) return false;
    const bool known =
        m_found == FileRead::Read || m_found == FileRead::Missing || m_found == FileRead::LeadsNowhere;
    return !known || m_bytes != bytes;
}

namespace {

FileStore::FileRead ReadWhenWhole(FileStore& files, const std::u16string& path, std::string& bytes,
                                  const PauseFor& pause) {
    return TryWhileBusy(pause, FileStore::FileRead::Busy,
                        [&] { return files.ReadFileContent(path, bytes, kMaxKeySetBytes); });
}

}  // namespace

std::vector<HotKeyItem> ReadKeySetFile(FileStore& files, const AnsiCodePage& codePage,
                                       const std::u16string& path, KnownKeySet& known,
                                       std::vector<std::size_t>* inexactPaths, const PauseFor& pause) {
    std::string bytes;
    const auto read = ReadWhenWhole(files, path, bytes, pause);
    known.Saw(read, bytes);
    if (read != FileStore::FileRead::Read) return {};
    return ReadKeySetEntries(ProfileDocument::Parse(bytes, codePage), inexactPaths);
}

void WriteKeySetEntries(ProfileDocument& file, const HotKeyList& list) {
    file.SetString(kCount, kKeySetCount, std::to_string(list.GetCount()));
    long long position = 0;
    // The key names that switch, in list order: the order in which a new file gets the lines.
    std::vector<std::string> switching;
    for (const HotKeyItem& item : list) {
        file.SetString(kVk, PositionKey(position++), item.strHotKey);
        // A name that no key line can hold gets no keyed lines: no read would find them, and
        // "[Count]=0" would read as a header that takes the lines after it from their section.
        if (!file.CanHoldKey(item.strHotKey)) continue;
        file.SetString(kHotKey, item.strHotKey, std::to_string(item.nId));
        file.SetString(kKeyName, item.strHotKey, item.strKeyName);
        file.SetString(kKeyDesc, item.strHotKey, item.strKeyDesc);
        // Two entries of one key name (a hand-edited file) share its line: it switches when
        // one of them does.
        if (item.eIfRunning == IfRunning::SwitchToIt) switching.push_back(item.strHotKey);
    }
    // Without a line a binding starts its program each time: a file whose bindings all do
    // so gets no section at all, and one that had lines loses them.
    file.KeepOnlyKeys(kIfRunning, switching);
    for (const std::string& keyName : switching) file.SetString(kIfRunning, keyName, kSwitch);
}

KeySetSaved SaveKeySetFile(FileStore& files, const AnsiCodePage& codePage,
                           const std::u16string& path, const HotKeyList& list, KnownKeySet& known,
                           const PauseFor& pause) {
    using FileRead = FileStore::FileRead;
    using Replaced = FileStore::Replaced;
    KeySetSaved kept = KeySetSaved::Saved;
    for (int round = 0; round < kSaveRounds; ++round) {
        std::string bytes;
        const FileRead read = ReadWhenWhole(files, path, bytes, pause);
        // A file that is there but cannot be read is not overwritten: its lines would be lost.
        if (read == FileRead::Failed || read == FileRead::Busy) return KeySetSaved::Failed;
        // An emptied file keeps nothing: a writer that truncates first left it so, or a user.
        const bool emptied = read == FileRead::Read && bytes.empty();
        const bool tooLarge = read == FileRead::TooLarge;
        if (tooLarge || (!emptied && known.ChangedOutside(read, bytes))) {
            const std::u16string backup = KeySetBackupPath(path);
            const Replaced copied = TryWhileBusy(pause, Replaced::Busy, [&] {
                return tooLarge ? files.PutFileCopy(backup, path)
                                : files.PutFileContent(backup, bytes, ExpectedContent::Anything());
            });
            if (copied != Replaced::Done) return KeySetSaved::Failed;
            kept = tooLarge ? KeySetSaved::SavedAfterTooLarge : KeySetSaved::SavedAfterOutsideChange;
        }
        const std::string* base = read == FileRead::Read ? &bytes : nullptr;
        if (emptied && known.bytes()) base = &*known.bytes();
        ProfileDocument file = base ? ProfileDocument::Parse(*base, codePage) : ProfileDocument(codePage);
        WriteKeySetEntries(file, list);
        const std::string content = file.Serialize();
        const bool noFile = read == FileRead::Missing || read == FileRead::LeadsNowhere;
        const ExpectedContent expected = read == FileRead::Read ? ExpectedContent::Bytes(bytes)
                                         : noFile               ? ExpectedContent::NoFile()
                                                                : ExpectedContent::Anything();
        const Replaced replaced =
            TryWhileBusy(pause, Replaced::Busy, [&] { return files.PutFileContent(path, content, expected); });
        if (replaced == Replaced::Changed) continue;   // from what the other program left
        if (replaced != Replaced::Done) return KeySetSaved::Failed;
        known.Saw(FileRead::Read, content);
        return kept;
    }
    return KeySetSaved::Failed;
}
