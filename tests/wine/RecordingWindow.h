/*
 * The window procedure finds its object through the window's user data and appends to the object's
 * list, which the test then reads. Posted messages and timers arrive only while the creating
 * thread dispatches messages. The window stores the object's address, so copying is deleted, and
 * the object must be destroyed on the thread that made it.
 */
#pragma once
// A top-level window of the test thread that keeps the messages of our own range
// (WM_APP and up), WM_HOTKEY and WM_TIMER, as they are dispatched to it.

#include <vector>

#include "platform/Platform.h"
#include "platform/win32/WindowsApi.h"

struct RecordedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class RecordingWindow {
public:
    explicit RecordingWindow(DWORD style = WS_OVERLAPPEDWINDOW) {
        // Registered once for the process, since registering the same class name again would fail.
        static const ATOM windowClass = [] {
            WNDCLASSA description{};
            description.lpfnWndProc = Procedure;
            description.hInstance = GetModuleHandleA(nullptr);
            description.lpszClassName = "KeyrunnerRecordingWindow";
            return RegisterClassA(&description);
        }();
        hwnd = CreateWindowExA(0, MAKEINTATOM(windowClass), "recording", style, 0, 0, 200, 100,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~RecordingWindow() { DestroyWindow(hwnd); }
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    WindowHandle handle() const { return reinterpret_cast<WindowHandle>(hwnd); }

    HWND hwnd;
    std::vector<RecordedMessage> received;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // The pointer is still null for messages sent during CreateWindowExA, so those take the
        // default path.
        if (self && (message >= WM_APP || message == WM_HOTKEY || message == WM_TIMER)) {
            self->received.push_back({message, wParam, lParam});
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
};
