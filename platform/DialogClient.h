#pragma once
// What a modal run drives: the dialog behind a window. The dialog framework implements it;
// the platform sees nothing more of the dialogs.

#include <cstdint>

#include "platform/Handles.h"

class DialogClient {
public:
    virtual ~DialogClient() = default;

    // The window is attached once, when it is created, before WM_INITDIALOG.
    virtual void Attach(WindowHandle window) = 0;
    // Seen for each queued message before dispatch; true when the message was handled.
    virtual bool PreTranslateMessage(const QueuedMessage& message) = 0;
    // Every message sent to the window. True when handled (result set); false for the
    // window system's default processing.
    virtual bool WindowProcedure(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                                 std::intptr_t& result) = 0;
};
