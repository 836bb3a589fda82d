/*
 * Converts between key names and virtual-key codes through one table, whose index is the code's
 * distance from F2.
 */
#include "catalogue/KeyNames.h"

#include <array>

#include "platform/WinConstants.h"

namespace {
constexpr std::array<std::string_view, 11> kKeyNames = {"F2", "F3", "F4",  "F5",  "F6", "F7",
                                                        "F8", "F9", "F10", "F11", "F12"};
}

std::optional<std::string> VirtualKeyToKeyName(unsigned virtualKey) {
    if (virtualKey == win::kVkBack) return std::string();
    // The codes of F2 to F12 are consecutive, so F5 gives index 3; the bounds keep the index
    // inside the table.
    if (virtualKey >= win::kVkF2 && virtualKey <= win::kVkF12)
        return std::string(kKeyNames[virtualKey - win::kVkF2]);
    return std::nullopt;
}

std::optional<unsigned> KeyNameToVirtualKey(std::string_view keyName) {
    for (unsigned i = 0; i < kKeyNames.size(); ++i)
        if (keyName == kKeyNames[i]) return win::kVkF2 + i;
    return std::nullopt;
}
