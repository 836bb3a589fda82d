#pragma once
// Which bytes of the ANSI code page start a double-byte character. In code page 936 the
// second byte can be '\', '|', '=' or ']', which then are no separators.

#include <array>

using LeadBytes = std::array<bool, 256>;   // all false for a single-byte code page

inline bool IsLeadByte(const LeadBytes& lead, char c) { return lead[static_cast<unsigned char>(c)]; }

// The lead bytes of code page 936 (0x81 to 0xFE).
LeadBytes CodePage936LeadBytes();
