#pragma once
// System-wide hotkeys, registered on a window that then receives WM_HOTKEY.

#include "platform/Handles.h"

class HotKeys {
public:
    virtual ~HotKeys() = default;

    // Modifiers are MOD_ flags; true when the combination was registered.
    virtual bool RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                                      unsigned virtualKey) = 0;
    virtual void UnregisterGlobalHotKey(WindowHandle window, int id) = 0;
};
