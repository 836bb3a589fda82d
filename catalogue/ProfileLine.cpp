/*
 * Splits one line of a profile into its kind, name and value range, and turns a raw value into the
 * string or number a read gives. The scans step by CharWidth, so a trail byte that equals "=", "]"
 * or a quote is not mistaken for one. Names and string values come back as views into the caller's
 * text, which must outlive them. For a number from an ANSI value, ProfileUnitsOfAnsi makes the
 * units and ProfileIntValue parses them.
 */
#include "catalogue/ProfileLine.h"

#include <cstdint>

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// GetPrivateProfileIntA reads the value into a buffer of 30 units.
constexpr std::size_t kIntBufferUnits = 30;

std::string_view CutAtNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// The text without the blanks at either end; double-byte characters are never blanks.
std::string_view Trim(std::string_view text, const LeadBytes& lead) {
    // The scan runs forward, since a byte seen from the end could be the trail of a double-byte
    // character.
    std::size_t first = kNone;
    std::size_t lastEnd = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t width = CharWidth(text, i, lead);
        if (width == 2 || !IsProfileBlank(text[i])) {
            if (first == kNone) first = i;
            lastEnd = i + width;
        }
        i += width;
    }
    return first == kNone ? std::string_view() : text.substr(first, lastEnd - first);
}

}  // namespace

bool IsProfileBlank(char c) { return (c >= '\t' && c <= '\r') || c == ' ' || c == '\x1A'; }

// One pass notes the positions, and the kind is chosen afterwards from the first non-blank
// character. For "Key = a b " it finds first 0, equals 4, endBeforeEquals 3 and lastEnd 9, which
// gives the name "Key" and the value range 6 to 9.
ProfileLineParts SplitProfileLine(std::string_view line, const LeadBytes& lead) {
    std::size_t first = kNone, lastEnd = 0, equals = kNone, endBeforeEquals = 0, bracket = kNone;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t width = CharWidth(line, i, lead);
        const char c = width == 1 ? line[i] : '\0';
        if (width == 2 || !IsProfileBlank(c)) {
            if (first == kNone) first = i;
            if (c == '=' && equals == kNone) {
                equals = i;
                // lastEnd has not yet moved past the "=" here, so it is still the end of the name.
                endBeforeEquals = lastEnd;
            }
            if (c == ']' && bracket == kNone) bracket = i;
            lastEnd = i + width;
        }
        i += width;
    }

    ProfileLineParts parts;
    if (first == kNone) return parts;
    if (line[first] == ';') {
        parts.kind = ProfileLineParts::Kind::Comment;
        return parts;
    }
    if (line[first] == '[') {
        parts.kind = ProfileLineParts::Kind::Header;
        const std::size_t nameEnd = bracket != kNone ? bracket : lastEnd;
        parts.name = CutAtNul(Trim(line.substr(first + 1, nameEnd - first - 1), lead));
        return parts;
    }
    parts.kind = ProfileLineParts::Kind::Key;
    std::size_t nameEnd = lastEnd;
    if (equals != kNone) {
        // In "  =x" nothing precedes the "=", so endBeforeEquals is 0 and first is 2; taking first
        // gives an empty name and keeps the length below from wrapping.
        nameEnd = endBeforeEquals > first ? endBeforeEquals : first;
        parts.hasValue = true;
        std::size_t valueBegin = equals + 1;
        while (valueBegin < lastEnd && IsProfileBlank(line[valueBegin])) ++valueBegin;
        parts.valueBegin = valueBegin;
        parts.valueEnd = lastEnd;
    }
    parts.name = CutAtNul(line.substr(first, nameEnd - first));
    return parts;
}

std::string_view TrimProfileName(std::string_view name, const LeadBytes& lead) {
    return Trim(CutAtNul(name), lead);
}

// name must not view into out: the append can move the storage while name is still being read.
void AppendFoldedProfileName(std::string& out, std::string_view name, const LeadBytes& lead) {
    const std::size_t start = out.size();
    out += name;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t width = CharWidth(name, i, lead);
        if (width == 1 && name[i] >= 'A' && name[i] <= 'Z') out[start + i] = char(name[i] - 'A' + 'a');
        i += width;
    }
}

std::string_view ProfileStringValue(std::string_view rawValue, const LeadBytes& lead) {
    const std::string_view value = CutAtNul(rawValue);
    if (value.size() < 2 || (value[0] != '"' && value[0] != '\'')) return value;
    std::size_t lastStart = 0;
    // Finds where the last character starts, since a byte equal to the quote may be a trail byte
    // and then closes nothing.
    for (std::size_t i = 0; i < value.size(); i += CharWidth(value, i, lead)) lastStart = i;
    if (lastStart != value.size() - 1 || value.back() != value[0]) return value;
    return value.substr(1, value.size() - 2);
}

std::u16string ProfileUnitsOfAnsi(std::string_view rawValue, const LeadBytes& lead) {
    const std::string_view value = CutAtNul(rawValue);
    std::u16string units;
    units.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        const std::size_t width = CharWidth(value, i, lead);
        const auto byte = static_cast<unsigned char>(value[i]);
        units += width == 2 || byte >= 0x80 ? u'\xFFFD' : static_cast<char16_t>(byte);
        i += width;
    }
    return units;
}

int ProfileIntValue(std::u16string_view units, int defaultValue) {
    units = units.substr(0, units.find(u'\0'));
    if (units.empty()) return defaultValue;

    // The value is copied into the buffer with its quotes taken off as the string read does
    // it; with a short buffer that drops the last character copied instead of the quote.
    std::u16string_view inner = units;
    const bool quoted = (units[0] == u'"' || units[0] == u'\'') && units.size() >= 2 &&
                        units.back() == units[0];
    if (quoted) inner.remove_prefix(1);
    std::u16string_view text = inner.substr(0, kIntBufferUnits - 1);
    // With 29 characters between the quotes, inner is 30 long and the cut above has already
    // dropped the closing quote, so this removes a character and 28 remain.
    if (quoted && kIntBufferUnits >= inner.size()) text.remove_suffix(1);
    // Reached by a value of just two quotes; one without digits, such as "abc", goes on and gives
    // 0.
    if (text.empty()) return defaultValue;

    // RtlUnicodeStringToInteger with base 0: leading controls and spaces, a sign, a prefix
    // (lower-case only) and digits, stopping at the first other unit, wrapping at 32 bits.
    std::size_t i = 0;
    while (i < text.size() && text[i] <= u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    unsigned base = 10;
    // "0x1F" gives 31, while "0X1F" stays decimal and stops at the "X" with 0.
    if (i + 1 < text.size() && text[i] == u'0') {
        if (text[i + 1] == u'x') base = 16;
        if (text[i + 1] == u'o') base = 8;
        if (text[i + 1] == u'b') base = 2;
        if (base != 10) i += 2;
    }
    std::uint32_t total = 0;
    for (; i < text.size(); ++i) {
        const char16_t unit = text[i];
        unsigned digit = 99;
        if (unit >= u'0' && unit <= u'9') digit = unit - u'0';
        if (unit >= u'a' && unit <= u'z') digit = unit - u'a' + 10;
        if (unit >= u'A' && unit <= u'Z') digit = unit - u'A' + 10;
        if (digit >= base) break;
        total = total * base + digit;
    }
    // Negating in unsigned arithmetic wraps instead of overflowing.
    if (negative) total = 0u - total;
    return static_cast<int>(total);
}
