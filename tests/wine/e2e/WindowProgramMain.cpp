// The program the end-to-end tests bind to a hotkey set to switch: a plain window that
// stays open until it is closed. Each start appends one line to the file named after the
// program plus ".ran", as the marker program does, so a test sees how often it started.
#include "RunMark.h"

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    if (const int failed = LeaveRunMark()) return failed;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"KeyrunnerE2eWindowProgram";
    if (!RegisterClassW(&windowClass)) return 4;
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Window program",
                                        WS_OVERLAPPEDWINDOW, 200, 150, 320, 200, nullptr,
                                        nullptr, instance, nullptr);
    if (!window) return 5;
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
