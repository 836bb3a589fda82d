#pragma once
// The system's metrics and the DPI of the display a window is on.

#include "platform/Handles.h"

class DisplayMetrics {
public:
    virtual ~DisplayMetrics() = default;

    virtual int SystemMetric(int index) = 0;
    // The DPI of the window's display where the system tells it (Windows 10 1607 on), else
    // the system's one DPI.
    virtual unsigned WindowDpi(WindowHandle window) = 0;
    // A metric at a DPI where the system tells it, else the system's own metric.
    virtual int SystemMetricForDpi(int index, unsigned dpi) = 0;
};
