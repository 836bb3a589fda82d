#pragma once
// One copy per logon session: the claim a start makes, and how a second start brings the
// running copy's window forward.

#include "platform/Handles.h"

class OneCopy {
public:
    virtual ~OneCopy() = default;

    // Claims the program's one copy in this logon session, held until the process ends.
    // False when another copy holds it.
    virtual bool ClaimOneCopyPerSession() = 0;
    // The message a second start sends to every top-level window so that the running copy
    // comes forward; the running copy answers it with RestoreToFront.
    virtual unsigned ShowRunningCopyMessage() = 0;
    // Sends it and returns once the windows have handled it, the receiver allowed to take
    // the foreground.
    virtual void AskRunningCopyToShow() = 0;
    // Shows the window (restored when minimised) and brings it to the front.
    virtual void RestoreToFront(WindowHandle window) = 0;
};
