// A hotkey opens its file, or brings its running program to the front when its binding is
// set to switch: WM_HOTKEY from anywhere on the desktop, once per press however long the
// key is held.
#include "catalogue/FailureTexts.h"
#include "catalogue/HotKeyCatalogue.h"
#include "ui/HotKeyDlg.h"

std::intptr_t CHotKeyDlg::OnHotKey(std::uintptr_t wParam, std::intptr_t lParam) {
    const auto id = static_cast<std::int32_t>(wParam);
    const auto virtualKey = static_cast<unsigned>((lParam >> 16) & 0xFFFF);
    if (!m_heldHotKeys.TakePress(id, virtualKey)) return 0;
    m_platform.windows.StartWindowTimer(GetSafeHwnd(), kHeldKeyTimer,
                                        HeldHotKeys::kPollMilliseconds);
    // One box per binding at a time: a press whose box is still open brings that box to the
    // front, so that a burst of presses stacks no boxes, each in the loop of the last.
    if (const auto open = m_openFailureBoxes.find(id); open != m_openFailureBoxes.end()) {
        m_platform.messageBoxes.BringMessageBoxToFront(GetSafeHwnd(), open->second);
        return 0;
    }
    // Other hotkeys keep working while a box is open: its loop dispatches them.
    for (const FailedOpen& failed :
         DispatchHotKey(m_platform.shell, m_platform.runningPrograms, GetSafeHwnd(), g_hotKeyList, id)) {
        const ShownText text = CannotOpenText(failed.path, m_platform.shell.SystemErrorText(failed.error));
        m_openFailureBoxes[id] = text;
        AfxMessageBox(text);
    }
    m_openFailureBoxes.erase(id);
    return 0;
}

// While a key is held its repeats are not presses; the timer looks for its release.
void CHotKeyDlg::OnHeldKeyTimer() {
    if (!m_heldHotKeys.ForgetReleased(m_platform.keyState))
        m_platform.windows.StopWindowTimer(GetSafeHwnd(), kHeldKeyTimer);
}
