#pragma once
// The programs that run on the desktop: the program a shortcut starts, the top-level
// windows and the processes they belong to, and bringing one of them to the front.

#include <optional>
#include <string>
#include <vector>

#include "platform/Handles.h"

// A top-level window as a user sees it in the list of windows to switch to.
struct TopLevelWindow {
    WindowHandle window = 0;
    unsigned long processId = 0;
    bool visible = false;      // WS_VISIBLE: shown, or minimised to the taskbar
    bool minimised = false;
    bool toolWindow = false;   // WS_EX_TOOLWINDOW
    bool owned = false;        // it has an owner window
};

class RunningPrograms {
public:
    virtual ~RunningPrograms() = default;

    // The file a shortcut (.lnk) starts, as the shortcut names it, without searching for a
    // target that has moved; nothing when the file is no shortcut or names no file.
    virtual std::optional<std::string> ShortcutTarget(const std::string& shortcut) = 0;
    // Every top-level window, the front one first (the most recently active first).
    virtual std::vector<TopLevelWindow> TopLevelWindows() = 0;
    // Whether the process runs from the program file: the same path, compared as Windows
    // compares paths (in full, without regard to case). False when the process cannot be
    // asked.
    virtual bool RunsFrom(unsigned long processId, const std::string& program) = 0;
    // Restores the window when minimised and brings it (or the popup it last made active,
    // such as its open dialog) to the front.
    virtual void BringToFront(WindowHandle window) = 0;
    // Lets whichever process starts next take the foreground, as this one may after the
    // user's key press: called just before the shell opens a file.
    virtual void AllowAnyToSetForeground() = 0;
};
