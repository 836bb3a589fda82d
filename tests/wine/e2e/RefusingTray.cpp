/*
 * Runs a hidden window of the shell's tray class on its own thread, answers WM_COPYDATA with FALSE
 * and counts the NIM_ADD calls by sending window. The constructor waits until that thread has
 * tried to make the window, so m_window is settled before a caller reads it. The counts are
 * written on the tray thread and read by callers, both under m_mutex.
 */
#include "RefusingTray.h"

namespace e2e {

namespace {
constexpr const char* kTrayClass = "Shell_TrayWnd";
}

RefusingTray::RefusingTray() : m_ready(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    m_thread = std::thread([this] { Run(); });
    WaitForSingleObject(m_ready, INFINITE);
}

RefusingTray::~RefusingTray() {
    Close();
    CloseHandle(m_ready);
}

// The window is made and pumped here because Windows delivers a window's messages to the thread
// that created it.
void RefusingTray::Run() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kTrayClass;
    RegisterClassA(&windowClass);
    // Hidden, as Explorer's is; in front of it, so that the shell's search finds this one.
    m_window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTrayClass, nullptr, WS_POPUP, 0,
                               0, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (m_window) {
        // Messages sent during creation find no pointer yet and fall through to DefWindowProcA.
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // Signalled even when no window was made, or the constructor would wait forever.
    SetEvent(m_ready);
    MSG message;
    while (m_window && GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    UnregisterClassA(kTrayClass, windowClass.hInstance);
}

LRESULT CALLBACK RefusingTray::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* tray = reinterpret_cast<RefusingTray*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_COPYDATA && tray) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->dwData == NIM_ADD) {
            std::lock_guard<std::mutex> lock(tray->m_mutex);
            ++tray->m_refusedAdds[reinterpret_cast<HWND>(wParam)];
        }
        return FALSE;
    }
    if (message == WM_CLOSE) {
        // Only the owning thread may destroy a window, so Close sends WM_CLOSE instead.
        DestroyWindow(window);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

RefusingTray::operator bool() const {
    return m_window && FindWindowA(kTrayClass, nullptr) == m_window;
}

int RefusingTray::RefusedAddsOf(HWND window) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto adds = m_refusedAdds.find(window);
    return adds == m_refusedAdds.end() ? 0 : adds->second;
}

void RefusingTray::Close() {
    // After an explicit Close the destructor's call finds the thread already joined and returns.
    if (!m_thread.joinable()) return;
    if (m_window) SendMessageA(m_window, WM_CLOSE, 0, 0);
    m_thread.join();
}

}  // namespace e2e
