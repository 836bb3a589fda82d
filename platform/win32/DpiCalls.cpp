/*
 * Answers DPI questions through user32 entry points that the constructor resolves once and keeps
 * as untyped pointers. Each query casts its pointer back to the real signature before the call,
 * and uses the system-wide answer when the pointer is null.
 */
#include "platform/win32/DpiCalls.h"

#include "platform/win32/WindowsApi.h"

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiCall = int(WINAPI*)(int, UINT);
using AnyCall = void (*)();

// Through void (*)(), the one function type that casts to any other without a warning.
AnyCall Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<AnyCall>(GetProcAddress(module, name));
}

}  // namespace

DpiCalls::DpiCalls() {
    // Takes no reference on the module, so there is nothing to free.
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    if (!user32) return;
    m_getDpiForWindow = Lookup(user32, "GetDpiForWindow");
    m_getSystemMetricsForDpi = Lookup(user32, "GetSystemMetricsForDpi");
}

unsigned DpiCalls::WindowDpi(WindowHandle window) const {
    if (m_getDpiForWindow) {
        const UINT dpi = reinterpret_cast<GetDpiForWindowCall>(m_getDpiForWindow)(
            reinterpret_cast<HWND>(window));
        if (dpi != 0) return dpi;   // 0: not a window
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    // With no screen DC or no usable value the answer is 96, never 0.
    return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int DpiCalls::SystemMetricForDpi(int index, unsigned dpi) const {
    // A dpi of 0 also takes the system-wide metric.
    if (m_getSystemMetricsForDpi && dpi != 0)
        return reinterpret_cast<GetSystemMetricsForDpiCall>(m_getSystemMetricsForDpi)(index, dpi);
    return GetSystemMetrics(index);
}
