#include "platform/LeadBytes.h"

#include <string>

LeadBytes CodePage936LeadBytes() {
    LeadBytes lead{};
    for (int byte = 0x81; byte <= 0xFE; ++byte) lead[byte] = true;
    return lead;
}

// One probe through the code page: a lead byte followed by "A" converts to one unit, any
// other byte to two. A LF after each pair keeps the answers apart.
LeadBytes LeadBytesOf(const AnsiCodePage& codePage) {
    std::string probe;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        probe += static_cast<char>(byte);
        probe += "A\n";
    }
    const std::u16string units = codePage.Utf16FromAnsi(probe);
    LeadBytes lead{};
    int byte = 0x80;
    std::size_t segmentStart = 0;
    for (std::size_t i = 0; i < units.size() && byte <= 0xFF; ++i) {
        if (units[i] != u'\n') continue;
        lead[byte++] = i - segmentStart == 1;
        segmentStart = i + 1;
    }
    return byte == 0x100 ? lead : CodePage936LeadBytes();
}
