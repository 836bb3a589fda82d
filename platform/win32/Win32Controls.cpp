// The controls of a dialog: edit texts, the list box, the focus.
#include "platform/AnsiText.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/WindowsApi.h"

namespace {

// Keeps no window handles: the dialog is passed to each call and its controls are looked up anew.
// The code pages are held by reference and must outlive this object.
class Win32Controls final : public Controls {
public:
    explicit Win32Controls(const TextCodePages& texts) : m_texts(texts) {}
    std::string ControlText(WindowHandle dialog, int controlId) override;
    void SetControlText(WindowHandle dialog, int controlId, const std::string& text) override;
    int ListBoxAddString(WindowHandle dialog, int controlId, const ShownText& line) override;
    int ListBoxCurSel(WindowHandle dialog, int controlId) override;
    void ListBoxDeleteString(WindowHandle dialog, int controlId, int index) override;
    void SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) override;
    std::optional<int> FocusControlId(WindowHandle dialog) override;

private:
    const TextCodePages& m_texts;
};

}  // namespace

std::string Win32Controls::ControlText(WindowHandle dialog, int controlId) {
    const HWND control = GetDlgItem(Hwnd(dialog), controlId);
    if (!control) return {};
    // The length is an upper bound for ANSI text; grow anyway while the text may be cut.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 2, '\0');
    // A window's text can change between the asking of its length and the reading, so the buffer
    // doubles until MayBeCut is satisfied: a length of 10 gives 12 bytes, then 24, then 48.
    for (;;) {
        const int copied = GetDlgItemTextA(Hwnd(dialog), controlId, text.data(), static_cast<int>(text.size()));
        if (!MayBeCut(copied, text.size())) {
            // The count leaves out the terminator, so this drops it along with the unused rest of
            // the buffer.
            text.resize(static_cast<std::size_t>(copied));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

void Win32Controls::SetControlText(WindowHandle dialog, int controlId, const std::string& text) {
    // The text goes over as a C string, so it ends at its first NUL.
    SetDlgItemTextA(Hwnd(dialog), controlId, text.c_str());
}

int Win32Controls::ListBoxAddString(WindowHandle dialog, int controlId, const ShownText& line) {
    // The message carries only a pointer, so the converted line needs a name that lives until the
    // send returns.
    const std::u16string shown = m_texts.Shown(line);
    return static_cast<int>(SendDlgItemMessageW(Hwnd(dialog), controlId, LB_ADDSTRING, 0,
                                                reinterpret_cast<LPARAM>(WideChars(shown))));
}

int Win32Controls::ListBoxCurSel(WindowHandle dialog, int controlId) {
    // LB_GETCURSEL answers LB_ERR, which is -1, when a single-selection list has no line selected;
    // callers get it unchanged.
    return static_cast<int>(SendDlgItemMessageA(Hwnd(dialog), controlId, LB_GETCURSEL, 0, 0));
}

void Win32Controls::ListBoxDeleteString(WindowHandle dialog, int controlId, int index) {
    SendDlgItemMessageA(Hwnd(dialog), controlId, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void Win32Controls::SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) {
    const HWND list = GetDlgItem(Hwnd(dialog), controlId);
    if (!list) return;
    SendMessageA(list, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
    // Turned on again, the list shows nothing new until it is painted.
    if (redraw) InvalidateRect(list, nullptr, TRUE);
}

std::optional<int> Win32Controls::FocusControlId(WindowHandle dialog) {
    const HWND focus = GetFocus();
    if (!focus) return std::nullopt;
    // The focus may be in another window of this thread. IsChild holds at any depth, so for a
    // window nested inside a control the answer is the nested window's own identifier.
    if (focus != Hwnd(dialog) && !IsChild(Hwnd(dialog), focus)) return std::nullopt;
    return GetDlgCtrlID(focus);
}

std::unique_ptr<Controls> MakeWin32Controls(const TextCodePages& texts) {
    return std::make_unique<Win32Controls>(texts);
}
