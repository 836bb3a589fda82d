#pragma once
// The installer's wizard window in a running setup program: its buttons (Back, Next,
// Cancel at the foot of every page) and the texts of the page it shows.

#include "platform/win32/WindowsApi.h"

#include <string>

#include "tests/wine/support/Polling.h"

namespace install {

class InstallerWindow {
public:
    // The wizard's buttons; Next is also Install and Finish on the pages that say so.
    static constexpr int kNext = IDOK;
    static constexpr int kCancel = IDCANCEL;
    static constexpr int kBack = 3;

    // Waits until the process shows a window with that caption (blanks at its end are not
    // seen); a null window when it never does.
    static InstallerWindow WaitFor(DWORD processId, const std::string& caption,
                                   unsigned long limitMs = kPatienceMs);

    explicit InstallerWindow(HWND window) : m_window(window) {}
    explicit operator bool() const { return m_window != nullptr; }

    std::string ButtonText(int buttonId) const;
    // Presses the button as a click does.
    void Press(int buttonId) const;
    // True once a shown part of the window carries exactly that text.
    bool WaitForText(const std::string& text, unsigned long limitMs = kPatienceMs) const;
    // The first shown part of the window of that class; null when there is none.
    HWND ShownPartOfClass(const std::string& className) const;

private:
    HWND ShownPartWithText(const std::string& text) const;

    HWND m_window;
};

// Puts the text into another process's edit box, as typing it would leave it.
bool SetBoxText(HWND box, const std::string& text);

}  // namespace install
