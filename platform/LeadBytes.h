#pragma once
// Which bytes of the ANSI code page start a double-byte character. In code page 936 the
// second byte can be '\', '|', '=' or ']', which then are no separators.

#include <array>
#include <cstddef>
#include <string_view>

using LeadBytes = std::array<bool, 256>;   // all false for a single-byte code page

inline bool IsLeadByte(const LeadBytes& lead, char c) { return lead[static_cast<unsigned char>(c)]; }

// The bytes of the character that starts at `at` (within the text): 2 when it is a lead
// byte with a byte after it, whatever that byte is ('\', ']', '=', a quote, CR, LF), and 1
// otherwise. A NUL is never a trail byte: the Windows functions end a text there.
inline std::size_t CharWidth(std::string_view text, std::size_t at, const LeadBytes& lead) {
    return IsLeadByte(lead, text[at]) && at + 1 < text.size() && text[at + 1] != '\0' ? 2 : 1;
}

// The lead bytes of code page 936 (0x81 to 0xFE).
LeadBytes CodePage936LeadBytes();
