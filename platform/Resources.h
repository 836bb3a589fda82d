#pragma once
// Resources of the executable.

#include <string>

#include "platform/Handles.h"

class Resources {
public:
    virtual ~Resources() = default;

    virtual IconHandle LoadIconResource(unsigned id) = 0;   // standard (large) size
    // A text of the program: code page 936, whatever the system's code page.
    virtual std::string LoadStringResource(unsigned id) = 0;
};
