#include "platform/sim/IconvCodePage.h"

#include "platform/UnicodeText.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

iconv_t Open(const char* to, const char* from) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    return converter;
}

// Converts in steps; at a sequence that does not convert, writes the replacement and
// skips `skip(position)` input bytes.
template <typename Skip>
std::string Convert(iconv_t converter, std::string_view in, std::string_view replacement, Skip skip) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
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
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

IconvCodePage::IconvCodePage()
    : m_toAnsi(Open("CP936", "UTF-16LE")), m_fromAnsi(Open("UTF-16LE", "CP936")) {}

IconvCodePage::~IconvCodePage() {
    iconv_close(m_toAnsi);
    iconv_close(m_fromAnsi);
}

std::string IconvCodePage::AnsiFromUtf16(std::u16string_view text) const {
    // One "?" for each unit that has no ANSI form.
    return Convert(m_toAnsi, BytesFromUtf16(text, false), "?", [](std::size_t) { return std::size_t{2}; });
}

std::u16string IconvCodePage::Utf16FromAnsi(std::string_view text) const {
    // A lead byte takes its trail byte with it into one "?", unless the trail is a NUL.
    const auto skip = [this, text](std::size_t at) -> std::size_t {
        return IsLeadByte(m_leadBytes, text[at]) && at + 1 < text.size() && text[at + 1] != '\0' ? 2 : 1;
    };
    return Utf16FromBytes(Convert(m_fromAnsi, text, std::string_view("?\0", 2), skip), false);
}
