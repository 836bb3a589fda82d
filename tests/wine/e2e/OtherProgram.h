#pragma once
// A window of the test itself that plays "some other program the user is working in":
// hotkeys are pressed anywhere on the desktop, so the tests press them while this window,
// not Keyrunner's, is in the foreground, or while it covers Keyrunner's. And a hotkey that
// other program holds.

#include <gtest/gtest.h>

#include "platform/win32/WindowsApi.h"

namespace e2e {

class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Brings the window to the front; fails with the input state when the window system
    // would not.
    ::testing::AssertionResult Activate();
    // Lays the window over `covered`, a shown window, and brings it to the front; fails
    // unless it is in front of `covered` at the middle of `covered`.
    ::testing::AssertionResult Cover(HWND covered);

private:
    // Handles what the window's queue holds (the key presses it received).
    void DrainMessages();

    HWND m_window = nullptr;
};

// Ctrl plus the key, held by the test itself as another program would hold it.
class HeldByTheTest {
public:
    explicit HeldByTheTest(UINT key) : m_held(RegisterHotKey(nullptr, 0x7000, MOD_CONTROL, key) != FALSE) {}
    ~HeldByTheTest() {
        if (m_held) UnregisterHotKey(nullptr, 0x7000);
    }
    HeldByTheTest(const HeldByTheTest&) = delete;
    HeldByTheTest& operator=(const HeldByTheTest&) = delete;
    explicit operator bool() const { return m_held; }

private:
    bool m_held;
};

}  // namespace e2e
