/*
 * Polls a condition every 50 ms, testing before the deadline check, so limitMs 0 tests once.
 */
#include "Polling.h"

#include <windows.h>

namespace e2e {

bool WaitUntil(const std::function<bool()>& condition, unsigned long limitMs) {
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(50);
    }
}

}  // namespace e2e
