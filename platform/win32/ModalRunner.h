#pragma once
// The modal run of our dialogs: the window made from a template in the executable, the
// owner disabled, a message loop of our own that offers each queued message to the
// dialog's PreTranslateMessage, and an end flag per run so that runs can nest (the about
// box runs inside a handler of the main dialog).

#include "platform/DialogClient.h"

class ModalRunner {
public:
    ModalRunner() = default;
    ModalRunner(const ModalRunner&) = delete;
    ModalRunner& operator=(const ModalRunner&) = delete;

    // The dialog's result, or -1 when the template could not be made into a window.
    int Run(DialogClient& dialog, int templateId, WindowHandle owner);
    // Ends the run of that window once the message being handled returns; a window that
    // is not running modally is left alone.
    void End(WindowHandle dialog, int result);

    struct ActiveRun;   // one run on the stack of nested runs

private:
    ActiveRun* m_innermost = nullptr;
};
