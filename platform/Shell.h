#pragma once
// Opening a file through the shell, and the system's words for why it could not.

#include <string>

#include "platform/Handles.h"

class Shell {
public:
    virtual ~Shell() = default;

    // ShellExecute with "open", empty parameters and directory, SW_SHOW, and no box of the
    // shell's own. 0 when the file was opened; otherwise the Win32 error that says why.
    virtual unsigned long OpenWithShell(WindowHandle owner, const std::string& file) = 0;
    // The system's text for a Win32 error, in the system's language, without its line end;
    // empty when the system has none.
    virtual std::string SystemErrorText(unsigned long error) = 0;
};
