/*
 * Marks 0x81 to 0xFE in a zeroed table; 0x80 and 0xFF stay false.
 */
#include "platform/LeadBytes.h"

LeadBytes CodePage936LeadBytes() {
    LeadBytes lead{};
    for (int byte = 0x81; byte <= 0xFE; ++byte) lead[byte] = true;
    return lead;
}
