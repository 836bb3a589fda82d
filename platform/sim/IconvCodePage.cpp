#include "platform/sim/IconvCodePage.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <stdexcept>
#include <string>

namespace {

iconv_t Open(const char* to, const char* from) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    return converter;
}

// Converts in steps into out, which has room for the longest result, and cuts it to what
// was written; at a sequence that does not convert, writes the replacement and skips
// `skip(position)` input bytes.
template <typename Output, typename Skip>
void Convert(iconv_t converter, std::string_view in, Output& out, std::string_view replacement, Skip skip) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* const outStart = reinterpret_cast<char*>(out.data());
    char* outPtr = outStart;
    std::size_t outLeft = out.size() * sizeof(out[0]);
    while (inLeft > 0) {
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) break;
        const std::size_t skipped = std::min(inLeft, skip(static_cast<std::size_t>(inPtr - in.data())));
        inPtr += skipped;
        inLeft -= skipped;
        for (const char c : replacement) {
            if (outLeft == 0) break;
            *outPtr++ = c;
            --outLeft;
        }
    }
    out.resize(static_cast<std::size_t>(outPtr - outStart) / sizeof(out[0]));
}

// The units of a std::u16string as iconv reads and writes them.
constexpr const char* kUnits = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

const char* IconvName(unsigned codePage) {
    switch (codePage) {
    case 936: return "CP936";
    case 950: return "CP950";
    case 1252: return "CP1252";
    case 65001: return "UTF-8";
    default: throw std::invalid_argument("no simulated code page " + std::to_string(codePage));
    }
}

}  // namespace

IconvCodePage::IconvCodePage(unsigned codePage)
    : m_toAnsi(Open(IconvName(codePage), kUnits)), m_fromAnsi(Open(kUnits, IconvName(codePage))) {
    // The double-byte code pages start a character with 0x81 to 0xFE, as Windows' tables say.
    if (codePage == 936 || codePage == 950) m_leadBytes = CodePage936LeadBytes();
    if (codePage == 65001) {
        m_replacement = u'\uFFFD';
        m_bytesPerUnit = 3;
    }
}

IconvCodePage::~IconvCodePage() {
    iconv_close(m_toAnsi);
    iconv_close(m_fromAnsi);
}

std::string IconvCodePage::AnsiFromUtf16(std::u16string_view text) const {
    // One "?" for each unit that has no ANSI form.
    std::string ansi(text.size() * m_bytesPerUnit + 8, '\0');
    const std::string_view units(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    Convert(m_toAnsi, units, ansi, "?", [](std::size_t) { return sizeof(char16_t); });
    return ansi;
}

std::u16string IconvCodePage::Utf16FromAnsi(std::string_view text) const {
    // A lead byte takes its trail byte with it into one "?", unless the trail is a NUL; no
    // byte gives more than one unit.
    const auto skip = [this, text](std::size_t at) { return CharWidth(text, at, m_leadBytes); };
    std::u16string units(text.size() + 4, u'\0');
    Convert(m_fromAnsi, text, units,
            std::string_view(reinterpret_cast<const char*>(&m_replacement), sizeof m_replacement), skip);
    return units;
}
