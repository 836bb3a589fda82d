#pragma once
// Waiting for the foreground window to become what a test needs, woken by the window
// system's report of each change instead of a poll: a step that waits for a box to come to
// the front ends as soon as it does.

#include "platform/win32/WindowsApi.h"

#include <functional>

#include "tests/wine/support/Polling.h"

class ForegroundChanges {
public:
    // Hears the changes from now on, on this thread.
    ForegroundChanges();
    ~ForegroundChanges();
    ForegroundChanges(const ForegroundChanges&) = delete;
    ForegroundChanges& operator=(const ForegroundChanges&) = delete;

    // True as soon as the condition holds, looked at now and after each change; false when
    // it still does not after the limit.
    bool WaitUntil(const std::function<bool()>& condition, unsigned long limitMs = kPatienceMs);

private:
    // Windows reports the new foreground window; Wine 8 reports only the focus that moves
    // into it.
    HWINEVENTHOOK m_foreground;
    HWINEVENTHOOK m_focus;
};
