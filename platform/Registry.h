#pragma once
// The registry.

#include <string>

#include "platform/Handles.h"

enum class RegistryRoot { LocalMachine, CurrentUser };

class Registry {
public:
    virtual ~Registry() = default;

    // Win32 error codes, 0 is success. The key is opened or created as RegCreateKey does:
    // with the rights the user has, so a key the user may only read opens, and setting a
    // value in it is refused. A REG_SZ value is set in UTF-16 (RegSetValueExW), so that it
    // holds any path.
    virtual long CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                                   RegistryKey& key) = 0;
    virtual long SetStringValue(RegistryKey key, const std::string& name,
                                const std::u16string& dataWithTerminator) = 0;
    virtual void CloseRegistryKey(RegistryKey key) = 0;
};
