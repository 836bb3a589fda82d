#pragma once
// A Windows code page through iconv (936 unless another is named: 950, 1252 and 65001
// too), converting as the Windows functions do: a byte sequence or a UTF-16 unit without a
// counterpart becomes "?" (U+FFFD from UTF-8). The simulated desktop's code pages, and the
// codec's fuzz target and benchmarks on their own.

#include <iconv.h>

#include "platform/AnsiCodePage.h"

class IconvCodePage : public AnsiCodePage {
public:
    explicit IconvCodePage(unsigned codePage = 936);
    ~IconvCodePage() override;
    IconvCodePage(const IconvCodePage&) = delete;
    IconvCodePage& operator=(const IconvCodePage&) = delete;

    std::string AnsiFromUtf16(std::u16string_view text) const override;
    std::u16string Utf16FromAnsi(std::string_view text) const override;
    const LeadBytes& LeadByteTable() const override { return m_leadBytes; }

private:
    iconv_t m_toAnsi;
    iconv_t m_fromAnsi;
    LeadBytes m_leadBytes{};
    char16_t m_replacement = u'?';     // for bytes that name no character
    std::size_t m_bytesPerUnit = 2;    // the most a UTF-16 unit takes
};
