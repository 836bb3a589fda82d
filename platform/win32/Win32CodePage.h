#pragma once
// A code page through the system's conversion functions: the system's ANSI code page
// (CP_ACP), or one by number, as code page 936 of the program's own texts. Its lead bytes
// are asked of the system once. Free of <windows.h>, as Win32Platform.h is.

#include "platform/AnsiCodePage.h"
#include "platform/ShownText.h"

class Win32CodePage final : public AnsiCodePage {
public:
    explicit Win32CodePage(unsigned codePage);

    std::string AnsiFromUtf16(std::u16string_view text) const override;
    std::u16string Utf16FromAnsi(std::string_view text) const override;
    const LeadBytes& LeadByteTable() const override { return m_leadBytes; }

private:
    unsigned m_codePage;
    LeadBytes m_leadBytes{};
};

// The two code pages a shown text is in: the program's and the system's.
class TextCodePages {
public:
    explicit TextCodePages(const AnsiCodePage& system);

    // What the window system shows, for the "W" functions.
    std::u16string Shown(const ShownText& text) const { return Utf16Of(text, m_program, m_system); }
    const AnsiCodePage& program() const { return m_program; }

private:
    const AnsiCodePage& m_system;
    Win32CodePage m_program;
};
