#pragma once
// What a screen reader is told about a control: a name and a description of our own, for
// controls the window system would otherwise name from the texts around them. Everything
// else a screen reader reads of the control (role, value, state, the lines of a list)
// stays the window system's.

#include <optional>

#include "platform/Handles.h"
#include "platform/ShownText.h"

struct AccessibleText {
    ShownText name;
    // The description: this text, or else what another control of the same dialog shows
    // (the hint about a box), read when a client asks; neither keeps the window system's.
    ShownText description = {};
    std::optional<int> descriptionFromControl = std::nullopt;
};

class AccessibleNames {
public:
    virtual ~AccessibleNames() = default;

    // From now until the control is destroyed its accessible object reports these texts.
    // Nothing is made before a client asks.
    virtual void SetAccessibleName(WindowHandle dialog, int controlId,
                                   const AccessibleText& text) = 0;
};
