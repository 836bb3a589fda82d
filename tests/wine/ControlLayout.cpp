/*
 * Finds a dialog's direct children, measures them through window messages and GDI, and words what
 * does not fit as text. LayoutFaults checks each control's box against the client area and against
 * the boxes after it, then passes box and handle to ContentFault. That function picks a
 * measurement by window class and style; the measurement yields a Fit, and FitFault turns a Fit
 * that fails into a line. Control boxes are in the dialog's client coordinates, and an empty
 * string means no fault.
 */
#include "ControlLayout.h"

#include <sstream>

#include "tests/wine/support/WindowQuery.h"

namespace {

// The dialog's children, in Z order, which for a dialog is the template's order.
std::vector<HWND> ControlsOf(HWND dialog) {
    std::vector<HWND> controls;
    // GW_CHILD gives the first direct child and GW_HWNDNEXT its next sibling, so children of
    // controls are not visited.
    for (HWND child = GetWindow(dialog, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    return controls;
}

ControlBox BoxOf(HWND dialog, HWND control) {
    // The class the control is of, not a versioned or superclassed name.
    char name[64] = {};
    RealGetWindowClassA(control, name, sizeof name);
    RECT rect;
    GetWindowRect(control, &rect);
    // GetWindowRect answers in screen coordinates. A RECT is laid out as two POINTs, so a count of
    // 2 converts both corners.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return {name, GetDlgCtrlID(control), rect};
}

std::string RectText(const RECT& r) {
    std::ostringstream text;
    text << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return text.str();
}

// Shared edges count as inside: a control ending exactly at the client area's right edge passes.
bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A device context of the control with the control's font selected, as it paints.
class FontContext {
public:
    // The members are initialised in declaration order, so m_dc exists before the font is selected
    // into it. A control using the system font answers WM_GETFONT with null; the selection then
    // fails and the context keeps its default font.
    explicit FontContext(HWND control)
        : m_control(control), m_dc(GetDC(control)),
          m_old(SelectObject(m_dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT,
                                                                         0, 0)))) {}
    ~FontContext() {
        // The control's font must leave the context before the context is released.
        SelectObject(m_dc, m_old);
        ReleaseDC(m_control, m_dc);
    }
    // A copy would release the same device context a second time.
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;

    HDC dc() const { return m_dc; }
    int LineHeight() const {
        TEXTMETRICA metrics{};
        GetTextMetricsA(m_dc, &metrics);
        return metrics.tmHeight;
    }

private:
    HWND m_control;
    HDC m_dc;
    HGDIOBJ m_old;
};

// Pixels needed against pixels available. A needed width of 0 is used where only the height
// matters.
struct Fit {
    SIZE need;
    SIZE room;
};

std::string FitFault(const ControlBox& box, const char* what, const Fit& fit) {
    if (fit.need.cx <= fit.room.cx && fit.need.cy <= fit.room.cy) return {};
    std::ostringstream text;
    text << Describe(box) << ": " << what << " needs " << fit.need.cx << "x" << fit.need.cy
         << " but has " << fit.room.cx << "x" << fit.room.cy;
    return text.str();
}

// A push button draws its text inside its edge and its focus frame, on one line.
Fit ButtonTextFit(HWND button) {
    const UINT dpi = GetDpiForWindow(button);
    // The margin is for one side and is taken off twice. With an edge of 2 and a focus border of 1
    // it is 3, so a button 75 wide has room for 69.
    const int marginX = GetSystemMetricsForDpi(SM_CXEDGE, dpi) +
                        GetSystemMetricsForDpi(SM_CXFOCUSBORDER, dpi);
    const int marginY = GetSystemMetricsForDpi(SM_CYEDGE, dpi) +
                        GetSystemMetricsForDpi(SM_CYFOCUSBORDER, dpi);
    RECT client;
    GetClientRect(button, &client);
    FontContext font(button);
    const std::wstring text = WindowTextW(button);
    SIZE extent{};
    GetTextExtentPoint32W(font.dc(), text.c_str(), static_cast<int>(text.size()), &extent);
    return {extent, {client.right - 2 * marginX, client.bottom - 2 * marginY}};
}

// A left-aligned static text breaks its lines at the control's width, as DrawText does.
Fit StaticTextFit(HWND label) {
    RECT client;
    GetClientRect(label, &client);
    FontContext font(label);
    const std::wstring text = WindowTextW(label);
    // DT_CALCRECT draws nothing; it grows the rectangle downwards to hold the wrapped lines, and
    // widens it only when a single word is wider than the control.
    UINT format = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
    // Without SS_NOPREFIX an ampersand marks the next letter and takes no width, so the
    // measurement has to follow the control's style.
    if (GetWindowLongA(label, GWL_STYLE) & SS_NOPREFIX) format |= DT_NOPREFIX;
    // The client width goes in as the width to wrap at.
    RECT needed = client;
    DrawTextW(font.dc(), text.c_str(), static_cast<int>(text.size()), &needed, format);
    return {{needed.right - needed.left, needed.bottom - needed.top},
            {client.right, client.bottom}};
}

Fit StaticIconFit(HWND picture) {
    RECT client;
    GetClientRect(picture, &client);
    SIZE icon{};
    ICONINFO info{};
    HICON shown = reinterpret_cast<HICON>(SendMessageA(picture, STM_GETICON, 0, 0));
    if (shown && GetIconInfo(shown, &info)) {
        BITMAP bitmap{};
        GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        // A monochrome icon has no colour bitmap, and its mask stacks two masks of the icon's
        // height: a 32x64 mask means a 32x32 icon.
        icon = {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
        // GetIconInfo makes new bitmaps that the caller must delete; the icon itself stays with
        // the control.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    return {icon, {client.right, client.bottom}};
}

// An edit box shows one line of its font in its formatting rectangle.
Fit EditLineFit(HWND edit) {
    RECT format{};
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    FontContext font(edit);
    return {{0, font.LineHeight()}, {format.right - format.left, format.bottom - format.top}};
}

// A list box's lines are at least as high as its font, and one of them shows.
std::string ListLineFault(const ControlBox& box, HWND list) {
    RECT client;
    GetClientRect(list, &client);
    FontContext font(list);
    const int itemHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    // With a font 13 high and items 12 high this reports 0x13 against 0x12, and the second check
    // is not reached.
    const std::string low = FitFault(box, "a line of the font", {{0, font.LineHeight()},
                                                                 {0, itemHeight}});
    if (!low.empty()) return low;
    return FitFault(box, "one line", {{0, itemHeight}, {client.right, client.bottom}});
}

// An unknown class or kind of static is itself reported as a fault, so a new sort of control
// cannot pass unmeasured.
std::string ContentFault(const ControlBox& box, HWND control) {
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    if (box.className == "Button") {
        const LONG kind = style & BS_TYPEMASK;
        // Other button kinds, such as check boxes and group boxes, are passed over without a
        // fault.
        if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) return {};
        return FitFault(box, "its text", ButtonTextFit(control));
    }
    if (box.className == "Static") {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
            return FitFault(box, "its text", StaticTextFit(control));
        case SS_ICON:
            return FitFault(box, "its icon", StaticIconFit(control));
        default:
            return Describe(box) + ": a kind of static the test does not measure";
        }
    }
    if (box.className == "Edit") return FitFault(box, "a line of the font", EditLineFit(control));
    if (box.className == "ListBox") return ListLineFault(box, control);
    return Describe(box) + ": a class the test does not measure";
}

}  // namespace

bool operator==(const ControlBox& a, const ControlBox& b) {
    return a.className == b.className && a.id == b.id && EqualRect(&a.rect, &b.rect);
}

std::string Describe(const ControlBox& box) {
    return box.className + " " + std::to_string(box.id) + " " + RectText(box.rect);
}

std::vector<ControlBox> ControlBoxesOf(HWND dialog) {
    std::vector<ControlBox> boxes;
    for (HWND child : ControlsOf(dialog)) boxes.push_back(BoxOf(dialog, child));
    return boxes;
}

std::vector<std::string> LayoutFaults(HWND dialog) {
    std::vector<std::string> faults;
    RECT client;
    GetClientRect(dialog, &client);
    // Both lists keep the same order, so controls[i] is the window that boxes[i] describes.
    const std::vector<HWND> controls = ControlsOf(dialog);
    std::vector<ControlBox> boxes;
    for (HWND child : controls) boxes.push_back(BoxOf(dialog, child));
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!Contains(client, boxes[i].rect)) {
            faults.push_back(Describe(boxes[i]) + ": beyond the client area " +
                             RectText(client));
        }
        // Starting after i reports each pair once and keeps a box from being compared with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            RECT both;
            // Boxes that only touch, one ending at 50 and the next starting at 50, do not
            // intersect. A box wholly inside another does.
            if (IntersectRect(&both, &boxes[i].rect, &boxes[j].rect)) {
                faults.push_back(Describe(boxes[i]) + " overlaps " + Describe(boxes[j]));
            }
        }
        const std::string content = ContentFault(boxes[i], controls[i]);
        if (!content.empty()) faults.push_back(content);
    }
    return faults;
}

std::string FrameFault(HWND window) {
    MONITORINFO monitor{};
    // GetMonitorInfoA fails unless the size is set first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame;
    GetWindowRect(window, &frame);
    const RECT& work = monitor.rcWork;
    // Only the sizes are compared, so a window that is partly off the display still passes if it
    // could fit.
    if (frame.right - frame.left <= work.right - work.left &&
        frame.bottom - frame.top <= work.bottom - work.top) {
        return {};
    }
    return "the window " + RectText(frame) + " is larger than the work area " + RectText(work);
}
