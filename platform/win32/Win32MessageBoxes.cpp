// Message boxes, through the "W" function: the program's texts read as written on any
// code page.
#include <string>

#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/WindowText.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32MessageBoxes final : public MessageBoxes {
public:
    explicit Win32MessageBoxes(const TextCodePages& texts) : m_texts(texts) {}
    int ShowMessageBox(WindowHandle owner, const ShownText& text, const ShownText& caption,
                       unsigned type) override;
    bool BringMessageBoxToFront(WindowHandle owner, const ShownText& text) override;

private:
    const TextCodePages& m_texts;
};

// The static control that holds a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;

struct BoxSought {
    HWND owner;
    std::u16string text;
    HWND found = nullptr;
};

BOOL CALLBACK TakeBoxOf(HWND window, LPARAM soughtParam) {
    auto& sought = *reinterpret_cast<BoxSought*>(soughtParam);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || GetWindow(window, GW_OWNER) != sought.owner) return TRUE;
    const HWND textControl = GetDlgItem(window, kMessageBoxTextId);
    if ((textControl ? WindowTextOf(textControl) : std::u16string()) != sought.text) return TRUE;
    sought.found = window;
    return FALSE;
}

}  // namespace

bool Win32MessageBoxes::BringMessageBoxToFront(WindowHandle owner, const ShownText& text) {
    BoxSought sought{Hwnd(owner), m_texts.Shown(text)};
    EnumThreadWindows(GetCurrentThreadId(), TakeBoxOf, reinterpret_cast<LPARAM>(&sought));
    if (!sought.found) return false;
    SetForegroundWindow(sought.found);
    return true;
}

int Win32MessageBoxes::ShowMessageBox(WindowHandle owner, const ShownText& text,
                                      const ShownText& caption, unsigned type) {
    // Gives the chosen button's id, such as IDOK, or 0 when the box could not be made.
    return MessageBoxW(Hwnd(owner), WideChars(m_texts.Shown(text)), WideChars(m_texts.Shown(caption)),
                       type);
}

std::unique_ptr<MessageBoxes> MakeWin32MessageBoxes(const TextCodePages& texts) {
    return std::make_unique<Win32MessageBoxes>(texts);
}
