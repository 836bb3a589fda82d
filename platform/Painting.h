#pragma once
// The painting of a window: the minimised window draws its icon.

#include "platform/Handles.h"

class Painting {
public:
    virtual ~Painting() = default;

    virtual PaintContext BeginWindowPaint(WindowHandle window) = 0;
    virtual void EndWindowPaint(WindowHandle window, PaintContext context) = 0;
    virtual ClientSize WindowClientSize(WindowHandle window) = 0;
    virtual void DrawIconAt(PaintContext context, int x, int y, IconHandle icon) = 0;
};
