// The modal run of our dialogs: the window made from a template in the executable, the
// owner disabled, a message loop of our own that offers each queued message to the
// dialog's PreTranslateMessage, and an end flag per run so that runs can nest (the about
// box runs inside a handler of the main dialog). And the dialog manager's keys.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

// One run on the stack of nested runs.
struct ActiveRun {
    DialogClient& dialog;
    ActiveRun* outer;
    HWND window = nullptr;   // known from WM_INITDIALOG on
    bool ended = false;
    int result = -1;
};

class Win32ModalRuns final : public ModalRuns {
public:
    Win32ModalRuns() = default;
    Win32ModalRuns(const Win32ModalRuns&) = delete;
    Win32ModalRuns& operator=(const Win32ModalRuns&) = delete;

    // The dialog's result, or -1 when the template could not be made into a window.
    int RunModal(DialogClient& dialog, int templateId, WindowHandle owner) override;
    // Ends the run of that window once the message being handled returns; a window that
    // is not running modally is left alone.
    void EndModal(WindowHandle dialog, int result) override;
    bool HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) override;

private:
    ActiveRun* m_innermost = nullptr;
};

// Messages whose answer a dialog procedure returns itself instead of in DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
    switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM:
        return true;
    default:
        return false;
    }
}

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* run = reinterpret_cast<ActiveRun*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_INITDIALOG) {
        // The first message that carries our run; the dialog learns its window before
        // its OnInitDialog runs.
        run = reinterpret_cast<ActiveRun*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(run));
        run->window = window;
        run->dialog.Attach(reinterpret_cast<WindowHandle>(window));
    }
    if (!run) return FALSE;   // WM_SETFONT and the like, sent before WM_INITDIALOG

    std::intptr_t result = 0;
    const bool handled = run->dialog.WindowProcedure(message, wParam, lParam, result);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        run->window = nullptr;
        if (!run->ended) {   // destroyed by someone else: the loop must not wait for it
            run->ended = true;
            run->result = IDABORT;
        }
    }
    if (!handled) return FALSE;   // DefDlgProc: WM_CLOSE becomes IDCANCEL, and so on
    if (AnswersDirectly(message)) return static_cast<INT_PTR>(result);
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}

void PumpUntilEnded(const ActiveRun& run) {
    MSG msg;
    while (!run.ended) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) return;
        if (got == 0) {
            // The outer loops must see the quit too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        const QueuedMessage queued{reinterpret_cast<WindowHandle>(msg.hwnd), msg.message,
                                   msg.wParam, msg.lParam};
        if (!run.dialog.PreTranslateMessage(queued)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

}  // namespace

int Win32ModalRuns::RunModal(DialogClient& dialog, int templateId, WindowHandle ownerHandle) {
    const HWND owner = Hwnd(ownerHandle);
    const bool enableOwnerAfter = owner && IsWindowEnabled(owner);
    if (enableOwnerAfter) EnableWindow(owner, FALSE);

    ActiveRun run{dialog, m_innermost};
    m_innermost = &run;
    // A Unicode dialog: its controls take the template's texts as they are, UTF-16, where an
    // ANSI one turns them into the system's code page ("?" for Chinese on most systems).
    const HWND window = CreateDialogParamW(ExecutableInstance(), MAKEINTRESOURCEW(templateId),
                                           owner, DialogProcedure, reinterpret_cast<LPARAM>(&run));
    if (window) {
        // A template without WS_VISIBLE (the about box) is shown once at the start.
        if (!run.ended && !IsWindowVisible(window)) ShowWindow(window, SW_SHOWNORMAL);
        PumpUntilEnded(run);
        run.ended = true;   // a quit ends it too, with no result of the dialog's
        // Hidden first, without activating another window, so that the owner, enabled
        // again, takes the activation back before the dialog goes.
        if (IsWindow(window))
            SetWindowPos(window, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (enableOwnerAfter) EnableWindow(owner, TRUE);
    if (window && owner && GetActiveWindow() == window) SetActiveWindow(owner);
    if (window && IsWindow(window)) DestroyWindow(window);
    m_innermost = run.outer;
    return window ? run.result : -1;
}

void Win32ModalRuns::EndModal(WindowHandle dialog, int result) {
    if (!dialog) return;
    for (ActiveRun* run = m_innermost; run; run = run->outer) {
        if (reinterpret_cast<WindowHandle>(run->window) != dialog) continue;
        run->ended = true;
        run->result = result;
        // Wakes the loop when the end comes from a message sent to the window.
        PostMessageW(run->window, WM_NULL, 0, 0);
        return;
    }
}

bool Win32ModalRuns::HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) {
    if (!dialog) return false;
    MSG msg{};
    msg.hwnd = Hwnd(message.window);
    msg.message = message.message;
    msg.wParam = message.wParam;
    msg.lParam = message.lParam;
    // The message is the one the loop has just taken, so these are its time and place.
    msg.time = static_cast<DWORD>(GetMessageTime());
    const DWORD position = GetMessagePos();
    msg.pt.x = static_cast<short>(LOWORD(position));
    msg.pt.y = static_cast<short>(HIWORD(position));
    return IsDialogMessageW(Hwnd(dialog), &msg) != FALSE;
}

std::unique_ptr<ModalRuns> MakeWin32ModalRuns() { return std::make_unique<Win32ModalRuns>(); }
