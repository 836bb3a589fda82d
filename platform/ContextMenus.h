#pragma once
// The context menu of a list box's line: where the user asked for it (a right-click on a
// line, or the Menu key or Shift+F10 on the selected one), and the menu itself.

#include <optional>
#include <vector>

#include "platform/Handles.h"
#include "platform/ShownText.h"

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct MenuChoice {
    unsigned command = 0;   // not 0
    ShownText text;
    bool checked = false;   // shown with the mark of the one choice made
};

class ContextMenus {
public:
    virtual ~ContextMenus() = default;

    // The identifier of the dialog's control that the window is; nothing for another window.
    virtual std::optional<int> ControlIdOf(WindowHandle dialog, WindowHandle window) = 0;
    // The line of the list box under the point of the screen; nothing outside every line.
    virtual std::optional<int> ListBoxLineAt(WindowHandle dialog, int controlId, ScreenPoint point) = 0;
    // Where the menu of a line opens when the keyboard asks for it: the line's lower left
    // corner on the screen.
    virtual ScreenPoint ListBoxLinePlace(WindowHandle dialog, int controlId, int line) = 0;
    virtual void ListBoxSetCurSel(WindowHandle dialog, int controlId, int line) = 0;
    // Shows the menu at the point until the user chooses or leaves it; the command chosen,
    // or 0. Other messages (a hotkey) are handled meanwhile.
    virtual unsigned TrackContextMenu(WindowHandle owner, ScreenPoint point,
                                      const std::vector<MenuChoice>& choices) = 0;
};
