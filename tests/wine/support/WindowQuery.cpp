/*
 * Finds windows by enumeration and reads their texts by messages with a time limit. The
 * enumeration callbacks collect into an object of the caller, passed through the LPARAM. A text is
 * read in two steps, its length first and then its characters, and stays UTF-16 until a caller
 * wants bytes. A window that does not answer gives an empty text or no lines.
 */
#include "tests/wine/support/WindowQuery.h"

#include <algorithm>

#include "tests/wine/support/WideText.h"

namespace {

// Another process's window may be busy in a nested loop; never wait on it for ever.
constexpr UINT kReplyLimitMs = 5000;

// Gives -1 when the window is gone, hung or too slow, the same value as LB_ERR, so callers handle
// both failures with one test.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kReplyLimitMs,
                             &result)) {
        return -1;
    }
    return static_cast<LRESULT>(result);
}

// Sends a message that copies a text of `length` characters into a buffer of the caller.
// Asked for in UTF-16: Wine does not convert a list box's text for an ANSI caller in
// another process.
std::wstring AskForText(HWND window, UINT message, WPARAM wParam, LRESULT length,
                        bool bufferSizeInWParam) {
    // Covers an empty text and also a failed length query, which arrives as -1.
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // WM_GETTEXT wants the buffer size, terminator included, in wParam, where LB_GETTEXT wants the
    // line's index. For a length of 5 the size passed is 6.
    const LRESULT copied = Ask(window, message, bufferSizeInWParam ? text.size() : wParam,
                               reinterpret_cast<LPARAM>(text.data()));
    // The text can change between the two messages, so the reported count is capped at the length
    // asked for; a failure leaves an empty string.
    text.resize(copied > 0 ? std::min(static_cast<size_t>(copied), text.size() - 1) : 0);
    return text;
}

struct TopLevelSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<TopLevelSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId) search.found.push_back(window);
    // TRUE keeps the enumeration going to the last window.
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM context) {
    reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    TopLevelSearch search{processId, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForTopLevelWindow(DWORD processId, const std::function<bool(HWND)>& matches,
                           unsigned long limitMs) {
    HWND found = nullptr;
    // Each check enumerates afresh, so a window created during the wait is found too; `found`
    // stays null unless one matches.
    WaitUntil([&] {
        for (HWND window : TopLevelWindowsOf(processId)) {
            if (matches(window)) {
                found = window;
                return true;
            }
        }
        return false;
    }, limitMs);
    return found;
}

std::vector<HWND> ChildWindowsOf(HWND parent) {
    std::vector<HWND> children;
    // Takes in descendants at every depth, not just direct children.
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::string ClassNameOf(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::wstring WindowTextW(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // The extra unit made room for the terminator; resizing to the count copied drops it.
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring WideTextOf(HWND window) {
    return AskForText(window, WM_GETTEXT, 0, Ask(window, WM_GETTEXTLENGTH, 0, 0), true);
}

std::string TextOf(HWND window) { return LiteralFormOf(WideTextOf(window)); }

std::string ControlTextOf(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    // A missing control gives the same empty string as an empty one.
    return control ? AnsiFromWide(WideTextOf(control)) : std::string();
}

std::vector<std::wstring> WideListBoxLines(HWND listBox) {
    std::vector<std::wstring> lines;
    const LRESULT count = Ask(listBox, LB_GETCOUNT, 0, 0);
    // A failed count is -1, so the loop does not run.
    for (LRESULT i = 0; i < count; ++i) {
        lines.push_back(AskForText(listBox, LB_GETTEXT, static_cast<WPARAM>(i),
                                   Ask(listBox, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0), false));
    }
    return lines;
}

std::vector<std::string> ListBoxLines(HWND listBox) {
    std::vector<std::string> lines;
    for (const std::wstring& line : WideListBoxLines(listBox)) lines.push_back(LiteralFormOf(line));
    return lines;
}

POINT CentreOf(HWND window) {
    // Stays all zero if the window is gone, which makes the centre (0, 0).
    RECT rect{};
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
