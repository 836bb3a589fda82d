// libFuzzer target for the key set file. Any bytes load a bounded list: no more entries than
// the count asks for and the load allows, none past the last position with a "VK" line. A
// list the dialog can make (distinct keys F2 ... F12), saved over any file, is what the next
// load gives, also after a second save. A loaded list whose texts each survive a write of
// their own, saved over its file, loads again as the same list.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/KeySetFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char16_t* kPath = u"C:\\Tools\\KeySet.ini";

// The load's bound on positions: more than any save of a real list writes.
constexpr std::size_t kMostEntries = 100000;

// Loaded lists up to this length are checked entry by entry and saved again; a longer one is
// the same code, and a hostile count must not slow every run.
constexpr std::size_t kMostEntriesChecked = 64;

constexpr std::array<const char*, 11> kKeyNames = {"F2", "F3", "F4",  "F5",  "F6", "F7",
                                                   "F8", "F9", "F10", "F11", "F12"};

// The key set file, alone in memory.
class KeySetStore : public FileStore {
public:
    explicit KeySetStore(std::string content) : m_content(std::move(content)) {}

    FileRead ReadFileContent(const std::u16string& path, std::string& content, std::size_t) override {
        Check(path == kPath, "the key set is read where it was saved");
        content = m_content;
        return FileRead::Read;
    }
    Replaced PutFileContent(const std::u16string& path, const std::string& content,
                            const ExpectedContent& expected) override {
        Check(path == kPath, "the key set is saved where it was read");
        Check(expected.Matches(true, m_content), "the save expects what it read");
        m_content = content;
        return Replaced::Done;
    }
    Replaced PutFileCopy(const std::u16string&, const std::u16string&) override {
        Check(false, "a key set read whole is never copied");
        return Replaced::Failed;
    }
    std::u16string ShortPathName(const std::u16string&) override {
        Check(false, "the key set file asks for no short names");
        return {};
    }

private:
    std::string m_content;
};

HotKeyList ListOf(const std::vector<HotKeyItem>& entries) {
    HotKeyList list;
    for (const HotKeyItem& entry : entries) list.AddTail(entry);
    return list;
}

bool SameEntries(const std::vector<HotKeyItem>& a, const std::vector<HotKeyItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const HotKeyItem& x, const HotKeyItem& y) {
        return x.nId == y.nId && x.strKeyName == y.strKeyName && x.strHotKey == y.strHotKey &&
               x.strKeyDesc == y.strKeyDesc;
    });
}

// Bindings as the dialog adds them: each key once, any identifier, a path and a list line.
std::vector<HotKeyItem> DialogList(FuzzedDataProvider& data) {
    std::vector<const char*> keys(kKeyNames.begin(), kKeyNames.end());
    std::vector<HotKeyItem> entries(data.ConsumeIntegralInRange<std::size_t>(0, keys.size()));
    for (HotKeyItem& entry : entries) {
        const std::size_t pick = data.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1);
        entry.strHotKey = keys[pick];
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(pick));
        entry.nId = data.ConsumeIntegral<std::int32_t>();
        entry.strKeyName = WellFormedText(data, false);
        entry.strKeyDesc = WellFormedText(data, false);
    }
    return entries;
}

// Whether every text of the entries, written as a value on its own, reads back as itself.
// Some that a read gives do not: a value in matching quotes, one that ends in a lead byte.
bool TextsSurviveAWrite(const std::vector<HotKeyItem>& entries) {
    ProfileDocument alone(FuzzCodePage());
    std::vector<const std::string*> texts;
    for (const HotKeyItem& entry : entries) texts.insert(texts.end(), {&entry.strHotKey, &entry.strKeyName, &entry.strKeyDesc});
    for (std::size_t i = 0; i < texts.size(); ++i) alone.SetString("s", "k" + std::to_string(i), *texts[i]);
    const ProfileDocument reread = ProfileDocument::Parse(alone.Serialize(), FuzzCodePage());
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (reread.GetString("s", "k" + std::to_string(i)) != *texts[i]) return false;
    return true;
}

// Saves the list over the store's file, read first as the program reads it at start, as
// often as asked; the load after each gives the list. Nothing changes the file between, so
// no save keeps a copy of it.
void CheckSaveAndLoad(KeySetStore& store, const std::vector<HotKeyItem>& entries, int saves, const char* what) {
    const IconvCodePage& codePage = FuzzCodePage();
    KnownKeySet known;
    ReadKeySetFile(store, codePage, kPath, known);
    for (int save = 0; save < saves; ++save) {
        Check(SaveKeySetFile(store, codePage, kPath, ListOf(entries), known) == KeySetSaved::Saved,
              "a save succeeds and finds no change made by another program");
        Check(SameEntries(ReadKeySetFile(store, codePage, kPath, known), entries), what);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::vector<HotKeyItem> made = DialogList(data);
    const std::string file = data.ConsumeRemainingBytesAsString();

    const ProfileDocument document = ProfileDocument::Parse(file, FuzzCodePage());
    const std::vector<HotKeyItem> loaded = ReadKeySetEntries(document);
    const int count = document.GetInt("Count", "KeySetCount", 0);
    Check(loaded.size() <= static_cast<std::size_t>(std::max(count, 0)), "no more entries than the count");
    Check(loaded.size() <= kMostEntries, "no more entries than the load allows");
    // Each entry has the key name its position's VK line reads as (the empty one without a
    // line); in a long list the first and the last are asked.
    const auto nameAt = [&](std::size_t n) {
        return document.GetString("VK", "VK_" + std::to_string(n)).value_or("");
    };
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (loaded.size() > kMostEntriesChecked && i != 0 && i + 1 != loaded.size()) continue;
        Check(loaded[i].strHotKey == nameAt(i), "an entry has the name its VK line reads as");
    }
    // A load that stops short of the count and the bound leaves out no position with a VK line.
    if (loaded.size() < std::min(static_cast<std::size_t>(std::max(count, 0)), kMostEntries))
        Check(!document.GetString("VK", "VK_" + std::to_string(loaded.size())).has_value(),
              "no position with a VK line is left out");

    if (loaded.size() <= kMostEntriesChecked && TextsSurviveAWrite(loaded)) {
        KeySetStore store(file);
        CheckSaveAndLoad(store, loaded, 1, "a loaded list saved over its file loads the same");
    }
    // The second save goes over a file the first one wrote.
    KeySetStore store(file);
    CheckSaveAndLoad(store, made, 2, "a list saved over any file is what the next load gives");
    return 0;
}
