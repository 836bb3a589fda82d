#pragma once
// The layout of a dialog as the window system made it at the display's DPI: where its
// controls are, and what of it is cut or overlaps.

#include "platform/win32/WindowsApi.h"

#include <string>
#include <vector>

// A control as the user sees it: its class, identifier and place in the dialog's client
// area, in pixels.
struct ControlBox {
    std::string className;
    int id;
    RECT rect;
};
bool operator==(const ControlBox& a, const ControlBox& b);
std::string Describe(const ControlBox& box);

// The dialog's own controls (not theirs), in template order. Works on another process's
// dialog too.
std::vector<ControlBox> ControlBoxesOf(HWND dialog);

// One line per fault of a dialog of this process, which must be able to reach the
// controls' fonts: a control beyond the client area, two controls on top of each other, a
// text or picture larger than its control, a box lower than a line of its font. Empty
// when nothing is cut or overlaps.
std::vector<std::string> LayoutFaults(HWND dialog);

// Empty when the window, frame and caption included, fits the work area of its display;
// otherwise what does not fit.
std::string FrameFault(HWND window);
