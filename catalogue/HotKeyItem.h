#pragma once
#include <cstdint>
#include <string>

// What a press does while the bound program already runs.
enum class IfRunning : std::uint8_t {
    StartEachTime,   // opens the file again, as at any other press
    SwitchToIt,      // brings the running program's window to the front instead
};

// One binding: Ctrl plus the key named strHotKey opens strKeyName. A plain value.
struct HotKeyItem {
    std::int32_t nId = 0;                       // hotkey identifier
    std::string strKeyName = "default value";   // full path of the file to open
    std::string strHotKey;                      // key name, "F2" ... "F12"
    std::string strKeyDesc;                     // the line shown in the list box
    IfRunning eIfRunning = IfRunning::StartEachTime;
};
