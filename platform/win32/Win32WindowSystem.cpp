// A window of the program: shown, minimised, its messages, timers and system menu.
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32WindowSystem final : public WindowSystem {
public:
    explicit Win32WindowSystem(const TextCodePages& texts) : m_texts(texts) {}
    void ShowWindowCommand(WindowHandle window, int command) override;
    bool IsMinimised(WindowHandle window) override;
    std::intptr_t SendWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                    std::intptr_t lParam) override;
    void PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                           std::intptr_t lParam) override;
    void StartWindowTimer(WindowHandle window, unsigned id, unsigned milliseconds) override;
    void StopWindowTimer(WindowHandle window, unsigned id) override;
    void PauseWhileAnswering(WindowHandle window, unsigned milliseconds) override;
    bool AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                 const ShownText& text) override;

private:
    const TextCodePages& m_texts;
};

}  // namespace

void Win32WindowSystem::ShowWindowCommand(WindowHandle window, int command) {
    ShowWindow(Hwnd(window), command);
}

bool Win32WindowSystem::IsMinimised(WindowHandle window) { return IsIconic(Hwnd(window)) != FALSE; }

std::intptr_t Win32WindowSystem::SendWindowMessage(WindowHandle window, unsigned message,
                                               std::uintptr_t wParam, std::intptr_t lParam) {
    // Returns once the window procedure has handled the message, so what the parameters point to
    // need last only for the call.
    return SendMessageA(Hwnd(window), message, wParam, lParam);
}

void Win32WindowSystem::PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
    // Only queues the message: what lParam points to must still exist when the message loop takes
    // it.
    PostMessageA(Hwnd(window), message, wParam, lParam);
}

void Win32WindowSystem::StartWindowTimer(WindowHandle window, unsigned id, unsigned milliseconds) {
    // Without a timer procedure the ticks come as WM_TIMER messages with id in wParam. Starting an
    // id that already runs on this window replaces that timer.
    SetTimer(Hwnd(window), id, milliseconds, nullptr);
}

// A WM_TIMER already in the queue is not taken back, so a tick can still arrive after the stop.
void Win32WindowSystem::StopWindowTimer(WindowHandle window, unsigned id) { KillTimer(Hwnd(window), id); }

void Win32WindowSystem::PauseWhileAnswering(WindowHandle window, unsigned milliseconds) {
    const HWND hwnd = Hwnd(window);
    // EnableWindow answers whether the window was disabled before.
    const bool wasDisabled = hwnd && EnableWindow(hwnd, FALSE);
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {   // for the loop that runs the program
                PostQuitMessage(static_cast<int>(message.wParam));
                if (hwnd && !wasDisabled) EnableWindow(hwnd, TRUE);
                return;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (hwnd && !wasDisabled) EnableWindow(hwnd, TRUE);
}

bool Win32WindowSystem::AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                                const ShownText& text) {
    // FALSE asks for the window's own copy of the system menu, which may be changed; TRUE would
    // put the standard menu back.
    const HMENU menu = GetSystemMenu(Hwnd(window), FALSE);
    if (!menu) return false;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // A choice of the item comes as WM_SYSCOMMAND, not WM_COMMAND.
    AppendMenuW(menu, MF_STRING, command, WideChars(m_texts.Shown(text)));
    return true;
}

std::unique_ptr<WindowSystem> MakeWin32WindowSystem(const TextCodePages& texts) {
    return std::make_unique<Win32WindowSystem>(texts);
}
