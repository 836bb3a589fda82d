// One copy per logon session: the claim a start makes, and how a second start brings the
// running copy's window forward.
#include "platform/win32/Win32Platform.h"

#include "platform/win32/WindowsApi.h"

namespace {

// Local\ is the session's namespace: other users logged on at the same time run their own.
constexpr const char* kOneCopyMutex = "Local\\Keyrunner.OneCopy.{F132CAF3-CC26-4868-8F15-394669B01547}";
constexpr const char* kShowRunningCopy = "Keyrunner.ShowRunningCopy.{F132CAF3-CC26-4868-8F15-394669B01547}";

// A hung window does not keep the second start waiting longer than this.
constexpr UINT kAnswerTimeoutMs = 5000;

}  // namespace

bool Win32Platform::ClaimOneCopyPerSession() {
    if (m_oneCopyClaim) return true;
    const HANDLE mutex = CreateMutexA(nullptr, FALSE, kOneCopyMutex);
    const DWORD error = GetLastError();
    // A mutex of that name that we may not open is held all the same; any other failure
    // must not keep the program from running.
    if (!mutex) return error != ERROR_ACCESS_DENIED;
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    m_oneCopyClaim = mutex;
    return true;
}

void Win32Platform::RestoreToFront(WindowHandle window) {
    const HWND hwnd = reinterpret_cast<HWND>(window);
    ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd);
}

unsigned Win32Platform::ShowRunningCopyMessage() {
    if (!m_showRunningCopy) {
        m_showRunningCopy = RegisterWindowMessageA(kShowRunningCopy);
        // A copy that runs as administrator still hears a second start that does not.
        if (m_showRunningCopy) ChangeWindowMessageFilter(m_showRunningCopy, MSGFLT_ADD);
    }
    return m_showRunningCopy;
}

void Win32Platform::AskRunningCopyToShow() {
    const UINT message = ShowRunningCopyMessage();
    if (!message) return;
    // The start the user just made may bring a window to the front: it passes that on to
    // the running copy, and waits until the copy has done so.
    AllowSetForegroundWindow(ASFW_ANY);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &ignored);
}
