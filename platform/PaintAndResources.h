#pragma once
// Resources of the executable and the painting of the minimised window.

#include <string>

#include "platform/Handles.h"

class PaintAndResources {
public:
    virtual ~PaintAndResources() = default;

    virtual IconHandle LoadIconResource(unsigned id) = 0;   // standard (large) size
    virtual std::string LoadStringResource(unsigned id) = 0;

    virtual PaintContext BeginWindowPaint(WindowHandle window) = 0;
    virtual void EndWindowPaint(WindowHandle window, PaintContext context) = 0;
    virtual int SystemMetric(int index) = 0;
    // The DPI of the window's display where the system tells it (Windows 10 1607 on), else
    // the system's one DPI.
    virtual unsigned WindowDpi(WindowHandle window) = 0;
    // A metric at a DPI where the system tells it, else the system's own metric.
    virtual int SystemMetricForDpi(int index, unsigned dpi) = 0;
    virtual ClientSize WindowClientSize(WindowHandle window) = 0;
    virtual void DrawIconAt(PaintContext context, int x, int y, IconHandle icon) = 0;
};
