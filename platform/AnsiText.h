#pragma once
// Texts in the ANSI code page that the Win32 calls take and give: the open-file filter, and
// texts copied into buffers. They are read character by character: in code page 936 the
// second byte of a double-byte character can be '|', which must not count as a separator.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/LeadBytes.h"

// The '|'-separated filter fields as the open-file dialog takes them: each field ends in
// a NUL and the whole in a second one.
std::string NulSeparatedFilter(std::string_view fields, const LeadBytes& lead);

// An ANSI copy into a buffer that is too small stops short of a double-byte character
// that does not fit, so only two bytes to spare prove that nothing was cut.
inline bool MayBeCut(int copied, std::size_t bufferSize) {
    return static_cast<std::size_t>(copied) + 2 >= bufferSize;
}
