#pragma once
// A stand-in for a taskbar that does not answer yet, as at logon while Explorer starts: a
// window of the shell's tray class, in front of Explorer's, that refuses every call of
// Shell_NotifyIcon and counts the adds it refused of each window. Wine's shell32 finds the
// tray by its class and sends it each call as WM_COPYDATA (the caller's window as WPARAM,
// the NIM_ message as dwData); Explorer on Windows waits for its taskbar with a timeout,
// which this stands in for with a refusal at once.

#include "platform/win32/WindowsApi.h"

#include <map>
#include <mutex>
#include <thread>

namespace e2e {

class RefusingTray {
public:
    // Its window runs on a thread of its own, so that calls to it never wait for the test.
    RefusingTray();
    ~RefusingTray();
    RefusingTray(const RefusingTray&) = delete;
    RefusingTray& operator=(const RefusingTray&) = delete;

    // True when it is the tray that Shell_NotifyIcon finds.
    explicit operator bool() const;
    int RefusedAddsOf(HWND window) const;
    // It goes, and Explorer's tray is the one found, as a taskbar that has come up. Nothing
    // is broadcast: at logon TaskbarCreated may have come before the program's window.
    void Close();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Run();

    mutable std::mutex m_mutex;
    std::map<HWND, int> m_refusedAdds;
    HWND m_window = nullptr;
    HANDLE m_ready = nullptr;
    std::thread m_thread;
};

}  // namespace e2e
