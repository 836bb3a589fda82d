#pragma once
#include <cstdint>
#include <string>

// One binding: Ctrl plus the key named strHotKey opens strKeyName. A plain value.
struct HotKeyItem {
    std::int32_t nId = 0;                       // hotkey identifier
    std::string strKeyName = "default value";   // full path of the file to open
    std::string strHotKey;                      // key name, "F2" ... "F12"
    std::string strKeyDesc;                     // the line shown in the list box
};
