// The system's ANSI code page and that of the program's texts: their conversions, and their
// lead bytes asked once.
#include "platform/win32/Win32CodePage.h"

#include <climits>

#include "platform/win32/WideChars.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

// Every parse and command line after uses the table.
Win32CodePage::Win32CodePage(unsigned codePage) : m_codePage(codePage) {
    for (int byte = 0; byte < 256; ++byte)
        m_leadBytes[byte] = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(byte)) != FALSE;
}

std::string Win32CodePage::AnsiFromUtf16(std::u16string_view text) const {
    // The system's calls take the length as an int and treat 0 as an error, so an empty text and
    // one beyond INT_MAX both give an empty result here.
    if (text.empty() || text.size() > INT_MAX) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    // With no buffer the call only counts the bytes. As the length is given, neither pass adds a
    // terminator, and a NUL within the text is converted like any other unit. A failure counts 0
    // and so ends as an empty string.
    const int size = WideCharToMultiByte(m_codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(m_codePage, 0, wide, length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

std::u16string Win32CodePage::Utf16FromAnsi(std::string_view text) const {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    // Counted first here too: on code page 936 a valid pair of lead and trail byte has length 2
    // and size 1.
    const int size = MultiByteToWideChar(m_codePage, 0, text.data(), length, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(m_codePage, 0, text.data(), length, WideChars(wide), size);
    return wide;
}

// Only a reference to `system` is kept, so it must outlive this object.
TextCodePages::TextCodePages(const AnsiCodePage& system)
    : m_system(system), m_program(kFixedTextCodePage) {}

std::unique_ptr<AnsiCodePage> MakeWin32CodePage() { return std::make_unique<Win32CodePage>(CP_ACP); }
