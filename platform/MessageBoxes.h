#pragma once
// A box that stops its owner window until it is answered; text and caption are shown
// texts, so that each reads right from its own code page.

#include "platform/Handles.h"
#include "platform/ShownText.h"

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Modal. Returns the IDxxx answer.
    virtual int ShowMessageBox(WindowHandle owner, const ShownText& text, const ShownText& caption,
                               unsigned type) = 0;
    // Brings the program's open box of that owner and text to the front; false when none is
    // open.
    virtual bool BringMessageBoxToFront(WindowHandle owner, const ShownText& text) = 0;
};
