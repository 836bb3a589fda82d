#include "catalogue/ProfileDocument.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "catalogue/ProfileLine.h"
#include "catalogue/UnicodeText.h"

namespace {

enum class LineEnd : std::uint8_t { None, CrLf, Lf, Cr };

std::string_view EndBytes(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf: return "\r\n";
    case LineEnd::Lf: return "\n";
    case LineEnd::Cr: return "\r";
    case LineEnd::None: break;
    }
    return {};
}

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

struct Line {
    std::string text;   // without its line end; ANSI bytes, or UTF-8 for a Unicode file
    // Where the value of a key line with "=" lies in the text (a file that the 32-bit
    // program can read has no line of 4 GiB).
    std::uint32_t valueBegin = 0;
    std::uint32_t valueEnd = 0;
    bool hasValue = false;
    LineEnd end = LineEnd::CrLf;
};

std::string_view ValueOf(const Line& line) {
    return std::string_view(line.text).substr(line.valueBegin, line.valueEnd - line.valueBegin);
}

// A section holds the lines after its header up to the next header. Lines are added at
// the end of the body, so that the comments and blank lines that close a section stay
// after them.
struct Section {
    bool hasHeader = false;   // false for the lines before the first header, which no name finds
    Line header;
    std::vector<Line> body;   // up to the last key line
    std::vector<Line> tail;   // the comments and blank lines after it
};

// The lines of a section in file order.
template <typename SectionType, typename Visit>
void EachLine(SectionType& section, Visit visit) {
    if (section.hasHeader) visit(section.header);
    for (auto& line : section.body) visit(line);
    for (auto& line : section.tail) visit(line);
}

}  // namespace

struct ProfileDocument::Impl {
    TextEncoding encoding = TextEncoding::Ansi;
    std::string byteOrderMark;
    std::string oddLastByte;   // a UTF-16 file of odd length keeps its last byte
    const AnsiCodePage* codePage;   // for the names and values of Unicode files
    LeadBytes lead;                 // the code page's, or none for a Unicode file
    std::vector<Section> sections;
    // Folded section name -> the first section of that name; section number and folded key
    // name -> the first line of that key in the section's body.
    std::unordered_map<std::string, std::uint32_t> sectionIndex;
    std::unordered_map<std::string, std::uint32_t> keyIndex;

    explicit Impl(const AnsiCodePage& ansi) : codePage(&ansi), lead(ansi.LeadByteTable()) {
        sections.emplace_back();
    }

    bool IsUnicode() const { return encoding != TextEncoding::Ansi; }

    std::string SectionKey(std::string_view name) const {
        std::string key;
        AppendFoldedProfileName(key, name, lead);
        return key;
    }

    std::string KeyKey(std::uint32_t section, std::string_view name) const {
        std::string key(reinterpret_cast<const char*>(&section), sizeof section);
        AppendFoldedProfileName(key, name, lead);
        return key;
    }

    // A caller's ANSI text in the form the lines hold.
    std::string Internal(std::string_view ansi) const {
        if (!IsUnicode()) return std::string(ansi);
        // ASCII is the same in every ANSI code page and in UTF-8, and most names are ASCII.
        if (IsAscii(ansi)) return std::string(ansi);
        return Utf8FromUtf16(codePage->Utf16FromAnsi(ansi));
    }

    // Internal text in the ANSI code page; whole, when given, tells whether every character
    // had an ANSI form (converted back, the ANSI text gives the same units).
    std::string Ansi(std::string_view internal, bool* whole = nullptr) const {
        if (whole) *whole = true;
        if (!IsUnicode()) return std::string(internal);
        if (IsAscii(internal)) return std::string(internal);
        std::u16string units = Utf16FromUtf8(internal, encoding != TextEncoding::Utf8);
        // A lone surrogate converts like any other unit that has no ANSI form.
        for (std::size_t i = 0; i < units.size(); ++i) {
            const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
            const bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
            if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
                ++i;
            else if (high || low)
                units[i] = 0xFFFD;
        }
        std::string ansi = codePage->AnsiFromUtf16(units);
        if (whole) *whole = codePage->Utf16FromAnsi(ansi) == units;
        return ansi;
    }

    // A value as it stands in a key line, as GetString gives it.
    std::string ReadValue(std::string_view rawValue, bool* whole = nullptr) const {
        return Ansi(ProfileStringValue(rawValue, lead), whole);
    }

    // A caller's name, cut and trimmed as the real functions do, in internal form; storage
    // holds it when it had to be converted.
    std::string_view Name(std::string_view ansi, std::string& storage) const {
        ansi = ansi.substr(0, ansi.find('\0'));
        if (IsUnicode()) {
            storage = Internal(ansi);
            ansi = storage;
        }
        return TrimProfileName(ansi, lead);
    }

    // Notes where the value of a key line lies; the parts of a line otherwise.
    ProfileLineParts Refresh(Line& line) const {
        const ProfileLineParts parts = SplitProfileLine(line.text, lead);
        line.hasValue = parts.kind == ProfileLineParts::Kind::Key && parts.hasValue;
        line.valueBegin = static_cast<std::uint32_t>(parts.valueBegin);
        line.valueEnd = static_cast<std::uint32_t>(parts.valueEnd);
        return parts;
    }

    Line NewLine(std::string text) const {
        Line line{std::move(text)};
        Refresh(line);
        return line;
    }

    void AddLine(Line line) {
        Section& section = sections.back();
        const ProfileLineParts parts = Refresh(line);
        if (parts.kind == ProfileLineParts::Kind::Header) {
            const auto number = static_cast<std::uint32_t>(sections.size());
            sectionIndex.try_emplace(SectionKey(parts.name), number);
            Section& added = sections.emplace_back();
            added.hasHeader = true;
            added.header = std::move(line);
            return;
        }
        if (parts.kind != ProfileLineParts::Kind::Key) {
            section.tail.push_back(std::move(line));
            return;
        }
        for (Line& blank : section.tail) section.body.push_back(std::move(blank));
        section.tail.clear();
        const auto number = static_cast<std::uint32_t>(sections.size() - 1);
        keyIndex.try_emplace(KeyKey(number, parts.name), static_cast<std::uint32_t>(section.body.size()));
        section.body.push_back(std::move(line));
    }

    void AddLines(std::string_view text) {
        std::size_t start = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            if (CharWidth(text, i, lead) == 2) {
                i += 2;
                continue;
            }
            const char c = text[i];
            if (c != '\r' && c != '\n') {
                ++i;
                continue;
            }
            LineEnd end = c == '\n' ? LineEnd::Lf : LineEnd::Cr;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') end = LineEnd::CrLf;
            Line line;
            line.text.assign(text.substr(start, i - start));
            line.end = end;
            AddLine(std::move(line));
            i += end == LineEnd::CrLf ? 2 : 1;
            start = i;
        }
        if (start < text.size()) {
            Line line;
            line.text.assign(text.substr(start));
            line.end = LineEnd::None;
            AddLine(std::move(line));
        }
    }

    // Whether a line written for a name reads as that name's header or key line; one whose
    // name starts with "[" or ";" or holds "=" (a section's: "]") reads as something else.
    bool ReadsAs(const Line& line, ProfileLineParts::Kind kind, std::string_view name) const {
        const ProfileLineParts parts = SplitProfileLine(line.text, lead);
        return parts.kind == kind && SectionKey(parts.name) == SectionKey(name);
    }

    // Takes every line again as a parse does, after a write whose line reads as something
    // else (a key "[x" writes a header): the document then says what its bytes say, and the
    // next write of the same save goes where a read of the file finds it.
    void Reread() {
        std::vector<Section> lines = std::move(sections);
        sections.clear();
        sectionIndex.clear();
        keyIndex.clear();
        sections.emplace_back();
        for (Section& section : lines) EachLine(section, [this](Line& line) { AddLine(std::move(line)); });
    }

    // The value of a key line as it stands in the file, before quotes are taken off.
    std::optional<std::string_view> RawValue(std::string_view section, std::string_view key) const {
        std::string sectionStorage, keyStorage;
        const auto found = sectionIndex.find(SectionKey(Name(section, sectionStorage)));
        if (found == sectionIndex.end()) return std::nullopt;
        const auto line = keyIndex.find(KeyKey(found->second, Name(key, keyStorage)));
        if (line == keyIndex.end()) return std::nullopt;
        const Line& text = sections[found->second].body[line->second];
        if (!text.hasValue) return std::nullopt;
        return ValueOf(text);
    }

    // The line the file ends with, if any.
    Line* LastLine() {
        for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
            if (!section->tail.empty()) return &section->tail.back();
            if (!section->body.empty()) return &section->body.back();
            if (section->hasHeader) return &section->header;
        }
        return nullptr;
    }
};

ProfileDocument::ProfileDocument(const AnsiCodePage& codePage)
    : m_impl(std::make_unique<Impl>(codePage)) {}
ProfileDocument::~ProfileDocument() = default;
ProfileDocument::ProfileDocument(ProfileDocument&&) noexcept = default;
ProfileDocument& ProfileDocument::operator=(ProfileDocument&&) noexcept = default;

ProfileDocument ProfileDocument::Parse(std::string_view bytes, const AnsiCodePage& codePage) {
    ProfileDocument document(codePage);
    Impl& impl = *document.m_impl;
    std::size_t markLength = 0;
    impl.encoding = DetectTextEncoding(bytes, markLength);
    impl.byteOrderMark = std::string(bytes.substr(0, markLength));
    const std::string_view content = bytes.substr(markLength);
    switch (impl.encoding) {
    case TextEncoding::Ansi:
        impl.AddLines(content);
        break;
    case TextEncoding::Utf8:
        impl.lead = LeadBytes{};
        impl.AddLines(content);
        break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        impl.lead = LeadBytes{};
        impl.oddLastByte = std::string(content.substr(content.size() & ~std::size_t{1}));
        impl.AddLines(Utf8FromUtf16(Utf16FromBytes(content, impl.encoding == TextEncoding::Utf16Be)));
        break;
    }
    return document;
}

std::optional<std::string> ProfileDocument::GetString(std::string_view section,
                                                      std::string_view key) const {
    bool whole = true;
    return GetString(section, key, whole);
}

std::optional<std::string> ProfileDocument::GetString(std::string_view section, std::string_view key,
                                                      bool& whole) const {
    whole = true;
    const auto raw = m_impl->RawValue(section, key);
    if (!raw) return std::nullopt;
    return m_impl->ReadValue(*raw, &whole);
}

int ProfileDocument::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto raw = m_impl->RawValue(section, key);
    if (!raw) return defaultValue;
    if (!m_impl->IsUnicode()) return ProfileIntValue(ProfileUnitsOfAnsi(*raw, m_impl->lead), defaultValue);
    const std::string_view cut = raw->substr(0, raw->find('\0'));
    return ProfileIntValue(Utf16FromUtf8(cut, m_impl->encoding != TextEncoding::Utf8), defaultValue);
}

std::vector<std::string> ProfileDocument::KeysOf(std::string_view section) const {
    std::vector<std::string> keys;
    const Impl& impl = *m_impl;
    std::string storage;
    const auto found = impl.sectionIndex.find(impl.SectionKey(impl.Name(section, storage)));
    if (found == impl.sectionIndex.end()) return keys;
    for (const Line& line : impl.sections[found->second].body)
        if (line.hasValue) keys.push_back(impl.Ansi(SplitProfileLine(line.text, impl.lead).name));
    return keys;
}

bool ProfileDocument::CanHoldKey(std::string_view key) const {
    std::string storage;
    const std::string_view name = m_impl->Name(key, storage);
    const std::string line = std::string(name) + "=";
    const ProfileLineParts parts = SplitProfileLine(line, m_impl->lead);
    return parts.kind == ProfileLineParts::Kind::Key && parts.hasValue && parts.name == name;
}

void ProfileDocument::SetString(std::string_view section, std::string_view key,
                                std::string_view value) {
    Impl& impl = *m_impl;
    std::string sectionStorage, keyStorage;
    const std::string_view sectionName = impl.Name(section, sectionStorage);
    const std::string_view keyName = impl.Name(key, keyStorage);
    const std::string text = impl.Internal(value);

    const auto found = impl.sectionIndex.find(impl.SectionKey(sectionName));
    if (found == impl.sectionIndex.end()) {
        if (Line* last = impl.LastLine(); last && last->end == LineEnd::None) last->end = LineEnd::CrLf;
        const auto number = static_cast<std::uint32_t>(impl.sections.size());
        Section& added = impl.sections.emplace_back();
        added.hasHeader = true;
        added.header = impl.NewLine("[" + std::string(sectionName) + "]");
        added.body.push_back(impl.NewLine(std::string(keyName) + "=" + text));
        if (!impl.ReadsAs(added.header, ProfileLineParts::Kind::Header, sectionName) ||
            !impl.ReadsAs(added.body.back(), ProfileLineParts::Kind::Key, keyName))
            return impl.Reread();
        impl.sectionIndex.emplace(impl.SectionKey(sectionName), number);
        impl.keyIndex.emplace(impl.KeyKey(number, keyName), 0);
        return;
    }

    Section& target = impl.sections[found->second];
    std::string indexKey = impl.KeyKey(found->second, keyName);
    if (const auto line = impl.keyIndex.find(indexKey); line != impl.keyIndex.end()) {
        // Only the value changes; the line keeps its name, spacing and line end, and gets one
        // if it is the last line of a file that has none.
        Line& existing = target.body[line->second];
        // A write of what a read already gives leaves the line's bytes as they were.
        if (existing.hasValue && impl.ReadValue(ValueOf(existing)) == value) return;
        if (existing.end == LineEnd::None) existing.end = LineEnd::CrLf;
        if (existing.hasValue) {
            existing.text.replace(existing.valueBegin, existing.valueEnd - existing.valueBegin, text);
        } else {
            // Right after the name as it is read, so before a NUL that cut it.
            const ProfileLineParts parts = SplitProfileLine(existing.text, impl.lead);
            const std::size_t nameEnd =
                static_cast<std::size_t>(parts.name.data() - existing.text.data()) + parts.name.size();
            existing.text.insert(nameEnd, "=" + text);
        }
        impl.Refresh(existing);
        return;
    }

    // Right after the last key line, before the comments and blank lines that follow it.
    Line& before = target.body.empty() ? target.header : target.body.back();
    if (before.end == LineEnd::None) before.end = LineEnd::CrLf;
    target.body.push_back(impl.NewLine(std::string(keyName) + "=" + text));
    if (!impl.ReadsAs(target.body.back(), ProfileLineParts::Kind::Key, keyName)) return impl.Reread();
    impl.keyIndex.emplace(std::move(indexKey), static_cast<std::uint32_t>(target.body.size() - 1));
}

void ProfileDocument::KeepOnlyKeys(std::string_view section, const std::vector<std::string>& keys) {
    Impl& impl = *m_impl;
    std::string storage;
    const std::string folded = impl.SectionKey(impl.Name(section, storage));
    if (impl.sectionIndex.count(folded) == 0) return;
    // The folded names, as the indexes hold them (the value unused).
    std::unordered_map<std::string, std::uint32_t> kept;
    for (const std::string& key : keys) kept.emplace(impl.SectionKey(impl.Name(key, storage)), 0);
    bool changed = false;
    // Every section of the name, not only the first that a read finds: a later one becomes
    // the first when an emptied one goes, and must hold no stale key either.
    for (Section& target : impl.sections) {
        if (!target.hasHeader ||
            impl.SectionKey(SplitProfileLine(target.header.text, impl.lead).name) != folded)
            continue;
        const auto removed = std::remove_if(target.body.begin(), target.body.end(), [&](const Line& line) {
            const ProfileLineParts parts = SplitProfileLine(line.text, impl.lead);
            return parts.kind == ProfileLineParts::Kind::Key && kept.count(impl.SectionKey(parts.name)) == 0;
        });
        if (removed == target.body.end()) continue;
        target.body.erase(removed, target.body.end());
        if (target.body.empty() && target.tail.empty()) target.hasHeader = false;
        changed = true;
    }
    if (!changed) return;
    // A section without a header drops out: its lines, if any, are none.
    impl.sections.erase(std::remove_if(impl.sections.begin() + 1, impl.sections.end(),
                                       [](const Section& s) { return !s.hasHeader; }),
                        impl.sections.end());
    impl.Reread();
}

std::string ProfileDocument::Serialize() const {
    std::string text;
    for (const Section& section : m_impl->sections) {
        EachLine(section, [&text](const Line& line) {
            text += line.text;
            text += EndBytes(line.end);
        });
    }
    switch (m_impl->encoding) {
    case TextEncoding::Ansi: return text;
    case TextEncoding::Utf8: return m_impl->byteOrderMark + text;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return m_impl->byteOrderMark +
               BytesFromUtf16(Utf16FromUtf8(text, true), m_impl->encoding == TextEncoding::Utf16Be) +
               m_impl->oddLastByte;
    }
    return text;
}
