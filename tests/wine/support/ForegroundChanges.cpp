#include "tests/wine/support/ForegroundChanges.h"

namespace {

// A report only wakes the wait, which looks at the condition again. Wine calls it inside the
// wait itself, which a message to this thread ends; Windows calls it from PeekMessage.
void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

HWINEVENTHOOK Hear(DWORD event) {
    return SetWinEventHook(event, event, nullptr, Heard, 0, 0, WINEVENT_OUTOFCONTEXT);
}

}  // namespace

ForegroundChanges::ForegroundChanges()
    : m_foreground(Hear(EVENT_SYSTEM_FOREGROUND)), m_focus(Hear(EVENT_OBJECT_FOCUS)) {}

ForegroundChanges::~ForegroundChanges() {
    if (m_foreground) UnhookWinEvent(m_foreground);
    if (m_focus) UnhookWinEvent(m_focus);
}

bool ForegroundChanges::WaitUntil(const std::function<bool()>& condition, unsigned long limitMs) {
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    for (;;) {
        if (condition()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
}
