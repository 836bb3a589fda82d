#include "MessageBoxes.h"

#include "tests/wine/support/WindowQuery.h"

namespace e2e {

namespace {

bool IsButton(HWND window) { return ClassNameOf(window) == "Button"; }

// A message box holds static controls and push buttons only; the text is the static
// control with text (the icon has none).
std::optional<MessageBoxWindow> AsMessageBox(HWND window) {
    if (ClassNameOf(window) != kDialogClass || !IsWindowVisible(window)) return std::nullopt;
    MessageBoxWindow box{window, GetWindow(window, GW_OWNER), TextOf(window), {}};
    bool hasButton = false;
    for (HWND child : ChildWindowsOf(window)) {
        const std::string kind = ClassNameOf(child);
        if (kind == "Static") {
            const std::string text = TextOf(child);
            if (!text.empty()) {
                if (!box.text.empty()) return std::nullopt;
                box.text = text;
            }
        } else if (IsButton(child)) {
            hasButton = true;
        } else {
            return std::nullopt;
        }
    }
    if (!hasButton || box.text.empty()) return std::nullopt;
    return box;
}

}  // namespace

std::vector<MessageBoxWindow> MessageBoxesOf(DWORD processId) {
    std::vector<MessageBoxWindow> boxes;
    for (HWND window : TopLevelWindowsOf(processId)) {
        if (auto box = AsMessageBox(window)) boxes.push_back(*box);
    }
    return boxes;
}

std::optional<MessageBoxWindow> MessageBoxInFront(DWORD processId) {
    const HWND front = GetForegroundWindow();
    DWORD owner = 0;
    if (!front || !GetWindowThreadProcessId(front, &owner) || owner != processId) return std::nullopt;
    return AsMessageBox(front);
}

std::optional<MessageBoxWindow> WaitForMessageBox(DWORD processId, const std::string& text,
                                                  unsigned long limitMs) {
    std::optional<MessageBoxWindow> found;
    const HWND window = WaitForTopLevelWindow(processId, [&](HWND candidate) {
        found = AsMessageBox(candidate);
        return found && found->text == text;
    }, limitMs);
    if (!window) return std::nullopt;
    return found;
}

bool HasButton(const MessageBoxWindow& box, int buttonId) {
    HWND button = GetDlgItem(box.window, buttonId);
    return button && IsButton(button) && IsWindowVisible(button);
}

bool Answer(const MessageBoxWindow& box, int buttonId) {
    if (!HasButton(box, buttonId)) return false;
    // Posted: the answer may end the process or open the next box before it returns.
    return PostMessageA(GetDlgItem(box.window, buttonId), BM_CLICK, 0, 0) != 0;
}

bool WaitUntilClosed(const MessageBoxWindow& box, unsigned long limitMs) {
    // Destroyed, not only hidden: the program activates another window as it hides the box,
    // and a window the test brings to the front meanwhile would lose the front to it.
    return WaitUntil([&] { return !IsWindow(box.window); }, limitMs);
}

}  // namespace e2e
