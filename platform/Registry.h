#pragma once
// The registry as the logon entry writes it: a key under one of two roots, opened with the
// user's own rights, and a string value in it.

#include <string>

#include "platform/Handles.h"

enum class RegistryRoot { LocalMachine, CurrentUser };

// The view a key is opened in. A 32-bit program on 64-bit Windows has HKEY_LOCAL_MACHINE's
// SOFTWARE redirected to WOW6432Node; Native64 (KEY_WOW64_64KEY) reaches the keys that
// 64-bit programs see. On 32-bit Windows there is one view and both name it.
enum class RegistryView { Program, Native64 };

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
    // Deletes the value `name` of the key, opened in that view with the right to set values.
    // 0 when deleted, ERROR_FILE_NOT_FOUND when the key or the value is not there, another
    // error when refused.
    virtual long DeleteRegistryValue(RegistryRoot root, const std::string& subKey,
                                     RegistryView view, const std::string& name) = 0;
    // True for a 32-bit program on 64-bit Windows (IsWow64Process).
    virtual bool Is32BitProgramOn64BitWindows() = 0;
};
