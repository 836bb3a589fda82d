#pragma once
// Windows, controls and modal runs: message boxes, the modal loop of a dialog, the dialog
// keys, controls by identifier, showing windows, the system menu and the open-file dialog.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/DialogClient.h"
#include "platform/Handles.h"

struct OpenFileRequest {
    WindowHandle owner = 0;
    std::string filter;          // fields separated by '|', ending in "||"
    unsigned flags = 0;          // the caller's OFN_ flags
};

struct OpenFileAnswer {
    std::string pathName;        // full path
    std::string fileName;        // name and extension
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Message box, modal; caption may be null. Returns the IDxxx answer.
    virtual int ShowMessageBox(WindowHandle owner, const std::string& text,
                               const char* caption, unsigned type) = 0;

    // The modal run of a dialog: creates the window from the template, disables the owner,
    // pumps messages through the dialog's PreTranslateMessage and WindowProcedure until
    // EndModal, destroys the window and returns the result (-1 when it could not start).
    virtual int RunModal(DialogClient& dialog, int templateId, WindowHandle owner) = 0;
    virtual void EndModal(WindowHandle dialog, int result) = 0;
    // The dialog manager's keys (Tab, Enter, Escape); true when it took the message.
    virtual bool HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) = 0;

    // Controls of a dialog, by identifier.
    virtual std::string ControlText(WindowHandle dialog, int controlId) = 0;
    virtual void SetControlText(WindowHandle dialog, int controlId, const std::string& text) = 0;
    virtual int ListBoxAddString(WindowHandle dialog, int controlId, const std::string& text) = 0;
    virtual int ListBoxCurSel(WindowHandle dialog, int controlId) = 0;
    virtual void ListBoxDeleteString(WindowHandle dialog, int controlId, int index) = 0;
    // Off: lines added from then on are not drawn one by one; on: the list is drawn anew.
    virtual void SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) = 0;
    // The control identifier of the window with the keyboard focus, if it is a child of
    // the dialog; nothing when no window has the focus.
    virtual std::optional<int> FocusControlId(WindowHandle dialog) = 0;

    virtual void ShowWindowCommand(WindowHandle window, int command) = 0;
    // Shows the window (restored when minimised) and brings it to the front.
    virtual void RestoreToFront(WindowHandle window) = 0;
    // The message a second start sends to every top-level window so that the running copy
    // comes forward; the running copy answers it with RestoreToFront.
    virtual unsigned ShowRunningCopyMessage() = 0;
    // Sends it and returns once the windows have handled it, the receiver allowed to take
    // the foreground.
    virtual void AskRunningCopyToShow() = 0;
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
    // Appends a separator and a string item to the system menu; false when there is none.
    virtual bool AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                         const std::string& text) = 0;
    virtual std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) = 0;
    virtual void ShowHelp(WindowHandle window) = 0;
    // True while Shift, Ctrl or Alt is held.
    virtual bool AnyModifierDown() = 0;
};
