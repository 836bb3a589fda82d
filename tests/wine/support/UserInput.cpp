#include "tests/wine/support/UserInput.h"

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/wine/support/WideText.h"
#include "tests/wine/support/WindowQuery.h"

namespace {

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT UnicodeInput(wchar_t unit, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(unit);
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// A mouse event at the screen point: it moves the pointer there and then does `buttons`.
INPUT MouseInput(DWORD buttons, POINT screen) {
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((screen.x * 65535LL + width / 2) / (width - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535LL + height / 2) / (height - 1));
    input.mi.dwFlags = buttons | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The last press this driver made. The window system takes a press of the same button
// within the double-click rectangle and time of the one before as a double-click: the
// key box, clicked again right after a button was pressed by its message, would get
// WM_LBUTTONDBLCLK, which gives no focus. A user's hand has moved away in between; the
// driver's presses a few pixels beside the last one instead.
struct Press {
    ULONGLONG tick = 0;
    POINT point{};
    MouseButton button = MouseButton::Left;
    bool made = false;
};
Press& LastPress() {
    static Press last;
    return last;
}

bool PairsWithLastPress(POINT screen, MouseButton button) {
    const Press& last = LastPress();
    if (!last.made || last.button != button) return false;
    return std::abs(screen.x - last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(screen.y - last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 &&
           GetTickCount64() - last.tick <= GetDoubleClickTime();
}

// Where to press for `screen`: there, unless the window system would pair that press with
// the last one; then just outside the last press's double-click rectangle, on the window
// under `screen`.
POINT UnpairedPoint(POINT screen, MouseButton button) {
    if (!PairsWithLastPress(screen, button)) return screen;
    const POINT last = LastPress().point;
    const LONG dx = GetSystemMetrics(SM_CXDOUBLECLK) / 2 + 1;
    const LONG dy = GetSystemMetrics(SM_CYDOUBLECLK) / 2 + 1;
    const HWND target = WindowFromPoint(screen);
    // Sideways first: a list line is wider than it is high.
    for (const POINT candidate : {POINT{last.x + dx, screen.y}, POINT{last.x - dx, screen.y},
                                  POINT{screen.x, last.y + dy}, POINT{screen.x, last.y - dy}}) {
        if (WindowFromPoint(candidate) == target) return candidate;
    }
    return screen;
}

// Presses and releases `button` `presses` times (two: a double-click) at `screen`, or
// beside it where the first press would pair with the last one before.
void SendPresses(POINT screen, MouseButton button, int presses) {
    const POINT at = UnpairedPoint(screen, button);
    const bool left = button == MouseButton::Left;
    std::vector<INPUT> inputs{MouseInput(0, at)};
    for (int press = 0; press < presses; ++press) {
        inputs.push_back(MouseInput(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, at));
        inputs.push_back(MouseInput(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, at));
    }
    Send(std::move(inputs));
    LastPress() = Press{GetTickCount64(), at, button, true};
}

GUITHREADINFO GuiThreadOf(HWND window) {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui)) {
        gui = GUITHREADINFO{};
    }
    return gui;
}

// "0x1234 Edit 1001 "text"", or "none".
std::string Describe(HWND window) {
    if (!window) return "none";
    std::ostringstream text;
    text << static_cast<void*>(window) << ' ' << ClassNameOf(window);
    if (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) text << ' ' << GetDlgCtrlID(window);
    text << " \"" << TextOf(window) << '"';
    return text.str();
}

// A window of the calling thread changes only while the thread handles its messages (the
// X server's focus events among them), so a wait for it handles them as it polls.
void HandleOwnMessages(HWND window) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool IsActive(HWND topLevel) {
    HandleOwnMessages(topLevel);
    return GetForegroundWindow() == topLevel && GuiThreadOf(topLevel).hwndActive == topLevel;
}

// The point lies on the window, nothing covers it there, and its top-level window is the
// active one: a click there now reaches it.
bool WaitUntilReachable(HWND window, POINT screen) {
    const HWND topLevel = GetAncestor(window, GA_ROOT);
    return WaitUntil([&] { return WindowFromPoint(screen) == window && IsActive(topLevel); });
}

}  // namespace

std::string InputStateOf(HWND window) {
    const GUITHREADINFO gui = GuiThreadOf(window);
    POINT pointer{};
    GetCursorPos(&pointer);
    return "foreground: " + Describe(GetForegroundWindow()) +
           "; active: " + Describe(gui.hwndActive) + "; focus: " + Describe(gui.hwndFocus) +
           "; capture: " + Describe(gui.hwndCapture) + "; pointer at " +
           std::to_string(pointer.x) + "," + std::to_string(pointer.y) + " over " +
           Describe(WindowFromPoint(pointer));
}

bool WaitUntilActive(HWND topLevel, unsigned long limitMs) {
    return WaitUntil([topLevel] { return IsActive(topLevel); }, limitMs);
}

bool BringToFront(HWND topLevel) {
    if (!IsActive(topLevel)) SetForegroundWindow(topLevel);
    return WaitUntilActive(topLevel);
}

bool WaitForFocus(HWND control, unsigned long limitMs) {
    const HWND topLevel = GetAncestor(control, GA_ROOT);
    return WaitUntil([&] {
        return IsActive(topLevel) && GuiThreadOf(control).hwndFocus == control;
    }, limitMs);
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
        inputs.push_back(KeyInput(*it, true));
    }
    Send(std::move(inputs));
}

void HoldKey(WORD key) { Send({KeyInput(key, false)}); }

void ReleaseKey(WORD key) { Send({KeyInput(key, true)}); }

void TypeText(const std::string& text) { TypeText(WideFromAnsi(text)); }

void TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t unit : text) {
        inputs.push_back(UnicodeInput(unit, false));
        inputs.push_back(UnicodeInput(unit, true));
    }
    Send(std::move(inputs));
}

void ClickAt(POINT screen, MouseButton button) { SendPresses(screen, button, 1); }

bool ClickOn(HWND window, POINT screen, MouseButton button) {
    if (!WaitUntilReachable(window, screen)) return false;
    ClickAt(screen, button);
    return true;
}

bool DoubleClickOn(HWND window, POINT screen) {
    if (!WaitUntilReachable(window, screen)) return false;
    SendPresses(screen, MouseButton::Left, 2);
    return true;
}

bool ClickCentreOf(HWND window, MouseButton button) {
    return ClickOn(window, CentreOf(window), button);
}
