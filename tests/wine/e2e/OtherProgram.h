#pragma once
// A window of the test itself that plays "some other program the user is working in":
// hotkeys are pressed anywhere on the desktop, so the tests press them while this window,
// not Keyrunner's, is in the foreground.

#include "platform/win32/WindowsApi.h"

namespace e2e {

class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Brings the window to the front; false when the window system would not.
    bool Activate();

private:
    // Handles what the window's queue holds (the key presses it received).
    void DrainMessages();

    HWND m_window = nullptr;
};

}  // namespace e2e
