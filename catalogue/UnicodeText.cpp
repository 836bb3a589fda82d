/*
 * Recognises a byte-order mark and converts text between raw UTF-16 bytes, UTF-16 units and UTF-8.
 * UTF-16 bytes become units in the given byte order, then UTF-8 to work on; the way back runs the
 * same steps in reverse. Units survive that round trip exactly, lone surrogates included, provided
 * the decoder is called with keepSurrogates true. The functions share no state, and malformed
 * input yields replacement characters instead of an error.
 */
#include "catalogue/UnicodeText.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Surrogate values are not refused here: 0xD800 comes out as ED A0 80, which is what lets lone
// surrogates through. An ordinary three-byte case is 0x20AC, giving E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view bytes, std::size_t& bomLength) {
    // substr clamps to the length of the text, so an empty or very short file simply fails to
    // match.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bomLength = 3;
        return TextEncoding::Utf8;
    }
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        bomLength = 2;
        return TextEncoding::Utf16Le;
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        bomLength = 2;
        return TextEncoding::Utf16Be;
    }
    bomLength = 0;
    return TextEncoding::Ansi;
}

std::u16string Utf16FromUtf8(std::string_view utf8, bool keepSurrogates) {
    std::u16string out;
    // Enough for any input, since no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = byteAt(i);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        // A length still 0 after the tests below marks a byte that cannot start a sequence (80 to
        // C1, F5 to FF).
        std::size_t length = 0;
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        }
        // The bounds of the second byte rule out overlong forms and values past U+10FFFF;
        // surrogates are refused unless they are wanted.
        unsigned char low = 0x80, high = 0xBF;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED && !keepSurrogates) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        std::size_t taken = 1;
        bool valid = length != 0;
        while (valid && taken < length) {
            if (i + taken >= utf8.size()) {
                valid = false;
                break;
            }
            const unsigned char next = byteAt(i + taken);
            // The byte that breaks a sequence is not consumed: E2 82 41 gives one U+FFFD and then
            // "A".
            if (!IsContinuation(next)) {
                valid = false;
                break;
            }
            // As Wine does it: a second byte out of range is taken into the invalid part.
            ++taken;
            // Because the byte is already counted, E0 80 80 gives two U+FFFD: one for E0 80, one
            // for the stray 80.
            if (taken == 2 && (next < low || next > high)) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        i += taken;
        if (!valid) {
            out += kReplacement;
        } else if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 3 / 2);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end is encoded alone.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf16FromBytes(std::string_view bytes, bool bigEndian) {
    // The halved size rounds down, which keeps the index 2 * i + 1 in range for an odd byte count.
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        out[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return out;
}

std::string BytesFromUtf16(std::u16string_view utf16, bool bigEndian) {
    std::string out;
    out.reserve(utf16.size() * 2);
    for (const char16_t unit : utf16) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}
