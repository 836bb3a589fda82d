// The context menu of a list box's line: the line under the pointer or selected, and the
// menu as a popup that returns the command chosen.
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32ContextMenus final : public ContextMenus {
public:
    explicit Win32ContextMenus(const TextCodePages& texts) : m_texts(texts) {}

    std::optional<int> ControlIdOf(WindowHandle dialog, WindowHandle window) override;
    std::optional<int> ListBoxLineAt(WindowHandle dialog, int controlId, ScreenPoint point) override;
    ScreenPoint ListBoxLinePlace(WindowHandle dialog, int controlId, int line) override;
    void ListBoxSetCurSel(WindowHandle dialog, int controlId, int line) override;
    unsigned TrackContextMenu(WindowHandle owner, ScreenPoint point,
                              const std::vector<MenuChoice>& choices) override;

private:
    const TextCodePages& m_texts;
};

}  // namespace

std::optional<int> Win32ContextMenus::ControlIdOf(WindowHandle dialog, WindowHandle window) {
    const HWND control = Hwnd(window);
    if (!control || !IsWindow(control) || GetParent(control) != Hwnd(dialog)) return std::nullopt;
    return GetDlgCtrlID(control);
}

std::optional<int> Win32ContextMenus::ListBoxLineAt(WindowHandle dialog, int controlId, ScreenPoint point) {
    const HWND list = GetDlgItem(Hwnd(dialog), controlId);
    if (!list) return std::nullopt;
    POINT inList{point.x, point.y};
    if (!ScreenToClient(list, &inList)) return std::nullopt;
    // The nearest line comes back for a point below the last one too: only a point within
    // the line's own rectangle is on it.
    const LRESULT nearest = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(inList.x, inList.y));
    if (HIWORD(nearest) != 0) return std::nullopt;
    const int line = LOWORD(nearest);
    RECT lineRect{};
    if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&lineRect)) == LB_ERR ||
        !PtInRect(&lineRect, inList))
        return std::nullopt;
    return line;
}

ScreenPoint Win32ContextMenus::ListBoxLinePlace(WindowHandle dialog, int controlId, int line) {
    const HWND list = GetDlgItem(Hwnd(dialog), controlId);
    RECT lineRect{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&lineRect));
    POINT corner{lineRect.left, lineRect.bottom};
    ClientToScreen(list, &corner);
    return {corner.x, corner.y};
}

void Win32ContextMenus::ListBoxSetCurSel(WindowHandle dialog, int controlId, int line) {
    SendDlgItemMessageW(Hwnd(dialog), controlId, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
}

unsigned Win32ContextMenus::TrackContextMenu(WindowHandle owner, ScreenPoint point,
                                             const std::vector<MenuChoice>& choices) {
    const HMENU menu = CreatePopupMenu();
    if (!menu) return 0;
    for (const MenuChoice& choice : choices) {
        const std::u16string text = m_texts.Shown(choice.text);
        AppendMenuW(menu, MF_STRING, choice.command, WideChars(text));
    }
    // The round mark of the one choice made among several.
    for (UINT position = 0; position < choices.size(); ++position)
        if (choices[position].checked)
            CheckMenuRadioItem(menu, 0, static_cast<UINT>(choices.size() - 1), position, MF_BYPOSITION);
    const BOOL chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                         point.x, point.y, Hwnd(owner), nullptr);
    DestroyMenu(menu);
    return static_cast<unsigned>(chosen);
}

std::unique_ptr<ContextMenus> MakeWin32ContextMenus(const TextCodePages& texts) {
    return std::make_unique<Win32ContextMenus>(texts);
}
