#pragma once
// Message boxes.

#include <string>

#include "platform/Handles.h"

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Modal; caption may be null. Returns the IDxxx answer.
    virtual int ShowMessageBox(WindowHandle owner, const std::string& text, const char* caption,
                               unsigned type) = 0;
};
