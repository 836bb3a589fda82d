#pragma once
// A held key opens its file once. MOD_NOREPEAT asks the window system for that, but Wine
// ignores it and posts WM_HOTKEY for every auto-repeat key-down; so the program itself
// notes each binding whose key is held and lets its notifications through again only once
// it has seen the key released.

#include <cstdint>
#include <map>

#include "platform/KeyState.h"

class HeldHotKeys {
public:
    // How often the caller looks for released keys (ForgetReleased) while one is held. A
    // timer's message comes only when no posted message waits, so the repeats queued
    // before a release are all taken as repeats.
    static constexpr unsigned kPollMilliseconds = 50;

    // A notification of the binding, with the key it came from: true when it is a new
    // press (the caller opens the file), which notes the binding as held; false for a
    // repeat of a binding still noted as held.
    bool TakePress(std::int32_t id, unsigned virtualKey);
    // Forgets the bindings whose key is up; true while one is still held.
    bool ForgetReleased(KeyState& keys);

private:
    std::map<std::int32_t, unsigned> m_held;   // identifier -> virtual key
};
