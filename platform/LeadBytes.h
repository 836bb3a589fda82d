#pragma once
// Which bytes of the ANSI code page start a double-byte character. In code page 936 the
// second byte can be '\', '|', '=' or ']', which then are no separators.

#include <array>

#include "platform/Platform.h"

using LeadBytes = std::array<bool, 256>;   // all false for a single-byte code page

// The lead bytes of code page 936 (0x81 to 0xFE).
LeadBytes CodePage936LeadBytes();

// The lead bytes of the code page that converts the program's texts; code page 936's when
// the conversion does not answer.
LeadBytes LeadBytesOf(const AnsiCodePage& codePage);
