/*
 * Asks the condition before the clock, so even a limit of 0 gives it one try.
 */
#include "tests/wine/support/Polling.h"

#include "platform/win32/WindowsApi.h"

bool WaitUntil(const std::function<bool()>& condition, unsigned long limitMs) {
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(50);
    }
}
