// The system's metrics and the display's DPI. The per-monitor DPI calls that Windows 10
// (1607) added are looked up once, so that the program still starts on Windows 7 and 8.
// Without them a program is at most system-aware, and the system's one DPI and metrics
// are the answers.
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32DisplayMetrics final : public DisplayMetrics {
public:
    Win32DisplayMetrics();
    int SystemMetric(int index) override { return GetSystemMetrics(index); }
    // GetDpiForWindow, else the screen's DPI.
    unsigned WindowDpi(WindowHandle window) override;
    // GetSystemMetricsForDpi, else GetSystemMetrics.
    int SystemMetricForDpi(int index, unsigned dpi) override;

private:
    LibraryFunction m_getDpiForWindow = nullptr;
    LibraryFunction m_getSystemMetricsForDpi = nullptr;
};

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiCall = int(WINAPI*)(int, UINT);

}  // namespace

Win32DisplayMetrics::Win32DisplayMetrics() {
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    m_getDpiForWindow = FunctionOf(user32, "GetDpiForWindow");
    m_getSystemMetricsForDpi = FunctionOf(user32, "GetSystemMetricsForDpi");
}

unsigned Win32DisplayMetrics::WindowDpi(WindowHandle window) {
    if (m_getDpiForWindow) {
        const UINT dpi = reinterpret_cast<GetDpiForWindowCall>(m_getDpiForWindow)(Hwnd(window));
        if (dpi != 0) return dpi;   // 0: not a window
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int Win32DisplayMetrics::SystemMetricForDpi(int index, unsigned dpi) {
    if (m_getSystemMetricsForDpi && dpi != 0)
        return reinterpret_cast<GetSystemMetricsForDpiCall>(m_getSystemMetricsForDpi)(index, dpi);
    return GetSystemMetrics(index);
}

std::unique_ptr<DisplayMetrics> MakeWin32DisplayMetrics() {
    return std::make_unique<Win32DisplayMetrics>();
}
