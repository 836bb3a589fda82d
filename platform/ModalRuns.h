#pragma once
// The modal run of a dialog and the dialog manager's keys.

#include "platform/DialogClient.h"
#include "platform/Handles.h"

class ModalRuns {
public:
    virtual ~ModalRuns() = default;

    // Creates the window from the template, disables the owner, pumps messages through the
    // dialog's PreTranslateMessage and WindowProcedure until EndModal, destroys the window
    // and returns the result (-1 when it could not start).
    virtual int RunModal(DialogClient& dialog, int templateId, WindowHandle owner) = 0;
    virtual void EndModal(WindowHandle dialog, int result) = 0;
    // The dialog manager's keys (Tab, Enter, Escape); true when it took the message.
    virtual bool HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) = 0;
};
