// The menu of a line of the list: whether its binding starts its program at each press or
// switches to it while it runs. A right-click on a line, or the Menu key or Shift+F10 on
// the selected line, opens it; anywhere else nothing new happens.
#include "catalogue/HotKeyList.h"
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

namespace {
// WM_CONTEXTMENU from the keyboard carries no point: both coordinates are -1.
constexpr std::uint32_t kFromKeyboard = 0xFFFFFFFF;
}

std::intptr_t CHotKeyDlg::OnContextMenu(std::uintptr_t wParam, std::intptr_t lParam) {
    const WindowHandle dialog = GetSafeHwnd();
    if (m_platform.contextMenus.ControlIdOf(dialog, static_cast<WindowHandle>(wParam)) != IDC_LIST_KEYS) {
        Default();
        return 0;
    }
    int line = win::kLbErr;
    ScreenPoint place;
    if (static_cast<std::uint32_t>(lParam) == kFromKeyboard) {
        line = m_platform.controls.ListBoxCurSel(dialog, IDC_LIST_KEYS);
        if (line >= 0) place = m_platform.contextMenus.ListBoxLinePlace(dialog, IDC_LIST_KEYS, line);
    } else {
        place = {static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
        if (const auto clicked = m_platform.contextMenus.ListBoxLineAt(dialog, IDC_LIST_KEYS, place)) {
            line = *clicked;
            // The line the menu is for is the one selected, as a right-click selects in Explorer.
            m_platform.contextMenus.ListBoxSetCurSel(dialog, IDC_LIST_KEYS, line);
        }
    }
    if (line < 0 || static_cast<std::size_t>(line) >= g_hotKeyList.GetCount()) {
        Default();
        return 0;
    }
    const bool switches = g_hotKeyList.GetAt(static_cast<std::size_t>(line)).eIfRunning == IfRunning::SwitchToIt;
    const unsigned chosen = m_platform.contextMenus.TrackContextMenu(
        dialog, place,
        {{ID_IF_RUNNING_START_EACH_TIME, "每次都启动新的程序", !switches},
         {ID_IF_RUNNING_SWITCH, "程序已运行时切换到它", switches}});
    // The choice reaches the file with the next save, as a new binding does.
    if (chosen == ID_IF_RUNNING_START_EACH_TIME)
        g_hotKeyList.SetIfRunningAt(static_cast<std::size_t>(line), IfRunning::StartEachTime);
    else if (chosen == ID_IF_RUNNING_SWITCH)
        g_hotKeyList.SetIfRunningAt(static_cast<std::size_t>(line), IfRunning::SwitchToIt);
    return 0;
}
