#include "platform/win32/ModalRunner.h"


#include "platform/win32/WindowsApi.h"

struct ModalRunner::ActiveRun {
    DialogClient& dialog;
    ActiveRun* outer;
    HWND window = nullptr;   // known from WM_INITDIALOG on
    bool ended = false;
    int result = -1;
};

namespace {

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
    auto* run = reinterpret_cast<ModalRunner::ActiveRun*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_INITDIALOG) {
        // The first message that carries our run; the dialog learns its window before
        // its OnInitDialog runs.
        run = reinterpret_cast<ModalRunner::ActiveRun*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(run));
        run->window = window;
        run->dialog.Attach(reinterpret_cast<WindowHandle>(window));
    }
    if (!run) return FALSE;   // WM_SETFONT and the like, sent before WM_INITDIALOG

    std::intptr_t result = 0;
    const bool handled = run->dialog.WindowProcedure(message, wParam, lParam, result);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        run->window = nullptr;
        if (!run->ended) {   // destroyed by someone else: the loop must not wait for it
            run->ended = true;
            run->result = IDABORT;
        }
    }
    if (!handled) return FALSE;   // DefDlgProc: WM_CLOSE becomes IDCANCEL, and so on
    if (AnswersDirectly(message)) return static_cast<INT_PTR>(result);
    SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
    return TRUE;
}

void PumpUntilEnded(const ModalRunner::ActiveRun& run) {
    MSG msg;
    while (!run.ended) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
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
            DispatchMessageA(&msg);
        }
    }
}

}  // namespace

int ModalRunner::Run(DialogClient& dialog, int templateId, WindowHandle ownerHandle) {
    const HWND owner = reinterpret_cast<HWND>(ownerHandle);
    const bool enableOwnerAfter = owner && IsWindowEnabled(owner);
    if (enableOwnerAfter) EnableWindow(owner, FALSE);

    ActiveRun run{dialog, m_innermost};
    m_innermost = &run;
    const HWND window = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId),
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

void ModalRunner::End(WindowHandle dialog, int result) {
    if (!dialog) return;
    for (ActiveRun* run = m_innermost; run; run = run->outer) {
        if (reinterpret_cast<WindowHandle>(run->window) != dialog) continue;
        run->ended = true;
        run->result = result;
        // Wakes the loop when the end comes from a message sent to the window.
        PostMessageA(run->window, WM_NULL, 0, 0);
        return;
    }
}
