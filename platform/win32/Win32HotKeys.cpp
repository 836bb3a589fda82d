// Hotkeys of the whole desktop: the window system posts WM_HOTKEY to the registering
// window whichever program is active, and refuses a key that another program holds.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

// Passes each request straight to Windows and keeps no record of its own, so the caller must hold
// on to the window and id it registered with: the same pair is needed to unregister.
class Win32HotKeys final : public HotKeys {
public:
    bool RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                              unsigned virtualKey) override;
    void UnregisterGlobalHotKey(WindowHandle window, int id) override;
};

}  // namespace

bool Win32HotKeys::RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                                         unsigned virtualKey) {
    // False when Windows refuses, for instance because the combination is already taken.
    return RegisterHotKey(Hwnd(window), id, modifiers, virtualKey) != FALSE;
}

void Win32HotKeys::UnregisterGlobalHotKey(WindowHandle window, int id) {
    UnregisterHotKey(Hwnd(window), id);
}

std::unique_ptr<HotKeys> MakeWin32HotKeys() { return std::make_unique<Win32HotKeys>(); }
