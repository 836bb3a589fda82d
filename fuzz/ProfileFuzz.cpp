// libFuzzer target for the profile codec: any bytes parse and write back unchanged, reads
// never fail, and values written with well-formed names read back, also after a re-parse.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ProfileDocument.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Names are compared without regard to ASCII case; trail bytes are no letters.
std::string Folded(const std::string& name) {
    std::string folded = name;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (IsFuzzLeadByte(folded[i])) {
            ++i;
            continue;
        }
        if (folded[i] >= 'A' && folded[i] <= 'Z') folded[i] = static_cast<char>(folded[i] - 'A' + 'a');
    }
    return folded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const IconvCodePage& codePage = FuzzCodePage();
    FuzzedDataProvider data(bytes, size);

    struct Write {
        std::string section, key, value;
        std::string foldedSection, foldedKey;
    };
    std::vector<Write> writes(data.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (Write& write : writes) {
        write.section = WellFormedText(data, true);
        write.key = WellFormedText(data, true);
        write.value = WellFormedText(data, false);
        write.foldedSection = Folded(write.section);
        write.foldedKey = Folded(write.key);
    }
    const std::string file = data.ConsumeRemainingBytesAsString();

    ProfileDocument document = ProfileDocument::Parse(file, codePage);
    Check(document.Serialize() == file, "a file writes back unchanged");

    // Each section is listed once: its keys read as a text and as a number. A listed key can
    // be asked for, unless a NUL cut its name after a blank, or it stands in a Unicode file
    // and has no ANSI form ("?").
    const bool ansi = file.rfind("\xEF\xBB\xBF", 0) != 0 && file.rfind("\xFF\xFE", 0) != 0 &&
                      file.rfind("\xFE\xFF", 0) != 0;
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Write& write = writes[i];
        (void)document.GetInt(write.section, write.key, 0);
        bool listed = false;
        for (std::size_t j = 0; j < i; ++j) listed = listed || writes[j].foldedSection == write.foldedSection;
        if (listed) continue;
        // A listed key is unread only behind an earlier line of that name without "=", which
        // a write then gives one in place: "=x", two bytes for each such name.
        std::optional<ProfileDocument> probe;
        std::size_t probeSize = file.size();
        for (const std::string& key : document.KeysOf(write.section)) {
            const bool read = document.GetString(write.section, key).has_value();
            (void)document.GetInt(write.section, key, 0);
            if (read || !ansi || (!key.empty() && (blank(key.front()) || blank(key.back())))) continue;
            if (!probe) probe = ProfileDocument::Parse(file, codePage);
            if (probe->GetString(write.section, key).has_value()) continue;
            probe->SetString(write.section, key, "x");
            probeSize += 2;
        }
        if (probe) Check(probe->Serialize().size() == probeSize, "a listed key has a value");
    }

    for (const Write& write : writes) document.SetString(write.section, write.key, write.value);
    const ProfileDocument reread = ProfileDocument::Parse(document.Serialize(), codePage);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        // The last write of a name is the one that holds.
        std::size_t last = i;
        for (std::size_t j = i + 1; j < writes.size(); ++j)
            if (writes[j].foldedSection == writes[i].foldedSection && writes[j].foldedKey == writes[i].foldedKey)
                last = j;
        const std::string& value = writes[last].value;
        Check(document.GetString(writes[i].section, writes[i].key) == value, "a written value reads back");
        Check(reread.GetString(writes[i].section, writes[i].key) == value, "and after a re-parse");
    }
    return 0;
}
