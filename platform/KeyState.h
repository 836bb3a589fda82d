#pragma once
// Which keys are held down right now.

class KeyState {
public:
    virtual ~KeyState() = default;

    // True while the key is down, wherever it was pressed.
    virtual bool IsKeyDown(unsigned virtualKey) = 0;
    // True while Shift, Ctrl or Alt is held, as this thread's messages have seen it.
    virtual bool AnyModifierDown() = 0;
};
