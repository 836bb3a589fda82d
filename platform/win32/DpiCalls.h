#pragma once
// The per-monitor DPI calls that Windows 10 (1607) added, looked up once, so that the
// program still starts on Windows 7 and 8. Without them a program is at most system-aware,
// and the system's one DPI and metrics are the answers.

#include "platform/Handles.h"

class DpiCalls {
public:
    DpiCalls();

    // GetDpiForWindow, else the screen's DPI.
    unsigned WindowDpi(WindowHandle window) const;
    // GetSystemMetricsForDpi, else GetSystemMetrics.
    int SystemMetricForDpi(int index, unsigned dpi) const;

private:
    using AnyCall = void (*)();   // the address GetProcAddress gives, cast when called
    AnyCall m_getDpiForWindow = nullptr;
    AnyCall m_getSystemMetricsForDpi = nullptr;
};
