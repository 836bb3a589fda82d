#pragma once
// The controls of a dialog, by identifier: edit texts, the list box, the focus.

#include <optional>
#include <string>

#include "platform/Handles.h"
#include "platform/ShownText.h"

class Controls {
public:
    virtual ~Controls() = default;

    // An edit box's text is in the system's code page: it shows a path or a key name.
    virtual std::string ControlText(WindowHandle dialog, int controlId) = 0;
    virtual void SetControlText(WindowHandle dialog, int controlId, const std::string& text) = 0;
    virtual int ListBoxAddString(WindowHandle dialog, int controlId, const ShownText& line) = 0;
    virtual int ListBoxCurSel(WindowHandle dialog, int controlId) = 0;
    virtual void ListBoxDeleteString(WindowHandle dialog, int controlId, int index) = 0;
    // Off: lines added from then on are not drawn one by one; on: the list is drawn anew.
    virtual void SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) = 0;
    // The control identifier of the window with the keyboard focus, if it is a child of
    // the dialog; nothing when no window has the focus.
    virtual std::optional<int> FocusControlId(WindowHandle dialog) = 0;
};
