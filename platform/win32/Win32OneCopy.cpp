// One copy per logon session: the claim a start makes, and how a second start brings the
// running copy's window forward.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32OneCopy final : public OneCopy {
public:
    Win32OneCopy() = default;
    ~Win32OneCopy() override;
    Win32OneCopy(const Win32OneCopy&) = delete;
    Win32OneCopy& operator=(const Win32OneCopy&) = delete;

    bool ClaimOneCopyPerSession() override;
    unsigned ShowRunningCopyMessage() override;
    void AskRunningCopyToShow() override;
    void RestoreToFront(WindowHandle window) override;

private:
    HANDLE m_claim = nullptr;        // the mutex, closed when the process ends
    UINT m_showRunningCopy = 0;      // registered on first use
};

// Local\ is the session's namespace: other users logged on at the same time run their own.
constexpr const char* kOneCopyMutex = "Local\\Keyrunner.OneCopy.{F132CAF3-CC26-4868-8F15-394669B01547}";
constexpr const char* kShowRunningCopy = "Keyrunner.ShowRunningCopy.{F132CAF3-CC26-4868-8F15-394669B01547}";

// A hung window does not keep the second start waiting longer than this.
constexpr UINT kAnswerTimeoutMs = 5000;

}  // namespace

Win32OneCopy::~Win32OneCopy() {
    if (m_claim) CloseHandle(m_claim);
}

bool Win32OneCopy::ClaimOneCopyPerSession() {
    if (m_claim) return true;
    const HANDLE mutex = CreateMutexA(nullptr, FALSE, kOneCopyMutex);
    const DWORD error = GetLastError();
    // A mutex of that name that we may not open is held all the same; any other failure
    // must not keep the program from running.
    if (!mutex) return error != ERROR_ACCESS_DENIED;
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    m_claim = mutex;
    return true;
}

void Win32OneCopy::RestoreToFront(WindowHandle window) {
    const HWND hwnd = Hwnd(window);
    ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
    // Windows raises the window it activates; Wine activates a shown window where it lies,
    // under the window that covered it. Raised here, so that it is in front on both.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetForegroundWindow(hwnd);
}

unsigned Win32OneCopy::ShowRunningCopyMessage() {
    if (!m_showRunningCopy) {
        m_showRunningCopy = RegisterWindowMessageA(kShowRunningCopy);
        // A copy that runs as administrator still hears a second start that does not.
        if (m_showRunningCopy) ChangeWindowMessageFilter(m_showRunningCopy, MSGFLT_ADD);
    }
    return m_showRunningCopy;
}

void Win32OneCopy::AskRunningCopyToShow() {
    const UINT message = ShowRunningCopyMessage();
    if (!message) return;
    // The start the user just made may bring a window to the front: it passes that on to
    // the running copy, and waits until the copy has done so.
    AllowSetForegroundWindow(ASFW_ANY);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &ignored);
}

std::unique_ptr<OneCopy> MakeWin32OneCopy() { return std::make_unique<Win32OneCopy>(); }
