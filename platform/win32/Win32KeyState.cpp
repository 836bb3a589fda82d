// Which keys are held down.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

// Reads the sign of the state Windows returns, since its high bit means held down.
class Win32KeyState final : public KeyState {
public:
    bool IsKeyDown(unsigned virtualKey) override;
    bool AnyModifierDown() override;
};

}  // namespace

bool Win32KeyState::IsKeyDown(unsigned virtualKey) {
    return GetAsyncKeyState(static_cast<int>(virtualKey)) < 0;
}

bool Win32KeyState::AnyModifierDown() {
    // GetKeyState follows the messages this thread has taken, while IsKeyDown asks for the state
    // at this moment.
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

std::unique_ptr<KeyState> MakeWin32KeyState() { return std::make_unique<Win32KeyState>(); }
