// libFuzzer target for the profile codec: any bytes parse and write back unchanged, reads
// never fail, and values written with well-formed names read back, also after a re-parse.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ProfileDocument.h"
#include "platform/sim/IconvCodePage.h"

namespace {

const IconvCodePage& CodePage() {
    static const IconvCodePage codePage;
    return codePage;
}

bool IsLead(char c) { return IsLeadByte(CodePage().LeadByteTable(), c); }

// A text that a write keeps as it is: ASCII from a set without line ends and NULs, and
// double-byte characters from the range that code page 936 fills completely (their trail
// bytes include "[", "]", "\" and letters). forName leaves out "=", "[", "]" and ";", which
// make a written line read as another name, a header or a comment.
std::string WellFormedText(FuzzedDataProvider& data, bool forName) {
    static const std::string ascii = "AZaz09_-.:\\/;#'\" =[]\tF";
    std::string text;
    const std::size_t length = data.ConsumeIntegralInRange<std::size_t>(0, 12);
    for (std::size_t i = 0; i < length && data.remaining_bytes() > 0; ++i) {
        const auto choice = data.ConsumeIntegral<std::uint8_t>();
        if (choice & 0x80) {
            text += static_cast<char>(0x81 + (choice & 0x1F));
            const auto trail = static_cast<char>(0x40 + data.ConsumeIntegralInRange<int>(0, 0xBD));
            text += trail == '\x7F' ? '\xFE' : trail;
            continue;
        }
        const char c = ascii[choice % ascii.size()];
        if (forName && (c == '=' || c == '[' || c == ']' || c == ';')) continue;
        text += c;
    }
    // Blanks at either end are trimmed by a read, and so are matching quotes around a value.
    const auto single = [&](std::size_t at) {
        std::size_t i = 0;
        while (i < at) i += IsLead(text[i]) ? 2 : 1;
        return i == at;
    };
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.insert(0, "v");
    if (!text.empty() && (text.back() == ' ' || text.back() == '\t') && single(text.size() - 1)) text += 'v';
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front() &&
        single(text.size() - 1))
        text += 'v';
    return text;
}

// Names are compared without regard to ASCII case; trail bytes are no letters.
std::string Folded(const std::string& name) {
    std::string folded = name;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (IsLead(folded[i])) {
            ++i;
            continue;
        }
        if (folded[i] >= 'A' && folded[i] <= 'Z') folded[i] = static_cast<char>(folded[i] - 'A' + 'a');
    }
    return folded;
}

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "profile fuzz: %s failed\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const IconvCodePage& codePage = CodePage();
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

    // A listed key can be asked for, unless a NUL cut its name after a blank, or it stands
    // in a Unicode file and has no ANSI form ("?"). Each section is listed once.
    const bool ansi = file.rfind("\xEF\xBB\xBF", 0) != 0 && file.rfind("\xFF\xFE", 0) != 0 &&
                      file.rfind("\xFE\xFF", 0) != 0;
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Write& write = writes[i];
        (void)document.GetString(write.section, write.key);
        (void)document.GetInt(write.section, write.key, 0);
        bool listed = false;
        for (std::size_t j = 0; j < i; ++j) listed = listed || writes[j].foldedSection == write.foldedSection;
        if (listed || !ansi) continue;
        // A listed key is unread only behind an earlier line of that name without "=", which
        // a write then gives one in place: "=x", two bytes for each such name.
        std::optional<ProfileDocument> probe;
        std::size_t probeSize = file.size();
        for (const std::string& key : document.KeysOf(write.section)) {
            if (!key.empty() && (blank(key.front()) || blank(key.back()))) continue;
            if (document.GetString(write.section, key).has_value()) continue;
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
