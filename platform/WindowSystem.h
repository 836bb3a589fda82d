#pragma once
// A window of the program: shown or hidden, minimised, the messages sent and posted to it,
// its timers and its system menu.

#include <cstdint>
#include <string>

#include "platform/Handles.h"
#include "platform/ShownText.h"

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    virtual void ShowWindowCommand(WindowHandle window, int command) = 0;
    virtual bool IsMinimised(WindowHandle window) = 0;
    virtual std::intptr_t SendWindowMessage(WindowHandle window, unsigned message,
                                            std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // Queued for the window; handled once the loop that runs gets to it.
    virtual void PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                   std::intptr_t lParam) = 0;
    // WM_TIMER with the identifier every `milliseconds` until stopped; a second start of the
    // same timer restarts it.
    virtual void StartWindowTimer(WindowHandle window, unsigned id, unsigned milliseconds) = 0;
    virtual void StopWindowTimer(WindowHandle window, unsigned id) = 0;
    // Waits that long while the program keeps answering: its messages, hotkeys and the
    // notification icon's are handled, and the window takes no input meanwhile, as under a
    // message box, so that none of its commands starts again inside the wait.
    virtual void PauseWhileAnswering(WindowHandle window, unsigned milliseconds) = 0;
    // Appends a separator and a string item to the system menu; false when there is none.
    virtual bool AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                         const ShownText& text) = 0;
};
