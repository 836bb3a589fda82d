#pragma once
// Code page 936 through iconv, converting as the Windows functions do: a byte sequence or
// a UTF-16 unit without a counterpart becomes "?". The simulated desktop's code page, and
// the codec's fuzz target and benchmarks on their own.

#include <iconv.h>

#include "platform/AnsiCodePage.h"

class IconvCodePage : public AnsiCodePage {
public:
    IconvCodePage();
    ~IconvCodePage() override;
    IconvCodePage(const IconvCodePage&) = delete;
    IconvCodePage& operator=(const IconvCodePage&) = delete;

    std::string AnsiFromUtf16(std::u16string_view text) const override;
    std::u16string Utf16FromAnsi(std::string_view text) const override;
    const LeadBytes& LeadByteTable() const override { return m_leadBytes; }

private:
    iconv_t m_toAnsi;
    iconv_t m_fromAnsi;
    LeadBytes m_leadBytes = CodePage936LeadBytes();
};
