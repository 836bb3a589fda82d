#pragma once
// Key names "F2" ... "F12" and their virtual-key codes.

#include <optional>
#include <string>
#include <string_view>

// The capture table: Backspace gives the empty name, F2 ... F12 their names, every other
// key (F1 included) nothing.
std::optional<std::string> VirtualKeyToKeyName(unsigned virtualKey);

// The virtual key registered for a key name, compared exactly ("f5", "F13", "" and " F5"
// name no key). Nothing for a name that is not one of the eleven: such an entry registers
// no hotkey at all rather than taking an unrelated key from the desktop.
std::optional<unsigned> KeyNameToVirtualKey(std::string_view keyName);
