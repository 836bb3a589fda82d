#pragma once
// Message boxes.

#include "platform/Handles.h"
#include "platform/ShownText.h"

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Modal. Returns the IDxxx answer.
    virtual int ShowMessageBox(WindowHandle owner, const ShownText& text, const ShownText& caption,
                               unsigned type) = 0;
};
