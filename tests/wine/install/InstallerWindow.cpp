/*
 * Finds a wizard window of another process by polling and works its controls through window
 * messages. WaitFor gives the object on which the other methods search: buttons by control id,
 * texts and boxes by walking the child windows to the first visible match. No control's handle is
 * kept between calls, so after Press a caller waits for a text of the new page before it reads
 * anything there.
 */
#include "InstallerWindow.h"

#include "tests/wine/support/WideText.h"
#include "tests/wine/support/WindowQuery.h"

namespace install {

namespace {

// The wizard's pages add their own subcaption to the caption, a blank on every page here.
std::string WithoutEndBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

InstallerWindow InstallerWindow::WaitFor(DWORD processId, const std::string& caption,
                                         unsigned long limitMs) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : TopLevelWindowsOf(processId)) {
                if (IsWindowVisible(window) && WithoutEndBlanks(TextOf(window)) == caption) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        limitMs);
    return InstallerWindow(found);
}

std::string InstallerWindow::ButtonText(int buttonId) const {
    return TextOf(GetDlgItem(m_window, buttonId));
}

void InstallerWindow::Press(int buttonId) const {
    // Posted, not sent: a click that opens a modal question would otherwise hold this call until
    // someone answers the question.
    PostMessageA(GetDlgItem(m_window, buttonId), BM_CLICK, 0, 0);
}

bool InstallerWindow::WaitForText(const std::string& text, unsigned long limitMs) const {
    return WaitUntil([&] { return ShownPartWithText(text) != nullptr; }, limitMs);
}

HWND InstallerWindow::ShownPartWithText(const std::string& text) const {
    for (HWND part : ChildWindowsOf(m_window)) {
        if (IsWindowVisible(part) && TextOf(part) == text) return part;
    }
    return nullptr;
}

HWND InstallerWindow::ShownPartOfClass(const std::string& className) const {
    for (HWND part : ChildWindowsOf(m_window)) {
        if (IsWindowVisible(part) && ClassNameOf(part) == className) return part;
    }
    return nullptr;
}

bool SetBoxText(HWND box, const std::string& text) {
    const std::wstring wide = WideFromAnsi(text);
    DWORD_PTR result = 0;
    // The other process has to handle the message, so a hung one is given up, after 5 seconds at
    // most. Delivery alone is not enough: WM_SETTEXT answers TRUE when the text was set.
    return SendMessageTimeoutW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                               SMTO_ABORTIFHUNG, 5000, &result) &&
           result == TRUE;
}

}  // namespace install
