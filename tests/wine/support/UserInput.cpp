#include "tests/wine/support/UserInput.h"

#include <iterator>
#include <utility>
#include <vector>

#include "tests/wine/support/Polling.h"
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

INPUT MouseInput(DWORD flags, POINT screen) {
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((screen.x * 65535LL + width / 2) / (width - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535LL + height / 2) / (height - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

bool BringToFront(HWND window) {
    return WaitUntil([window] {
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        return GetForegroundWindow() == window;
    }, 20000);
}

bool WaitForFocus(HWND control, unsigned long limitMs) {
    const DWORD thread = GetWindowThreadProcessId(control, nullptr);
    return WaitUntil([&] {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        return GetGUIThreadInfo(thread, &gui) && gui.hwndFocus == control;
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

void TypeText(const std::string& text) {
    std::vector<INPUT> inputs;
    for (wchar_t unit : WideFromAnsi(text)) {
        inputs.push_back(UnicodeInput(unit, false));
        inputs.push_back(UnicodeInput(unit, true));
    }
    Send(std::move(inputs));
}

void ClickAt(POINT screen, MouseButton button) {
    const bool left = button == MouseButton::Left;
    Send({
        MouseInput(MOUSEEVENTF_MOVE, screen),
        MouseInput(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, screen),
        MouseInput(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, screen),
    });
}

void DoubleClickAt(POINT screen) {
    Send({
        MouseInput(MOUSEEVENTF_MOVE, screen),
        MouseInput(MOUSEEVENTF_LEFTDOWN, screen), MouseInput(MOUSEEVENTF_LEFTUP, screen),
        MouseInput(MOUSEEVENTF_LEFTDOWN, screen), MouseInput(MOUSEEVENTF_LEFTUP, screen),
    });
}

void ClickCentreOf(HWND window, MouseButton button) { ClickAt(CentreOf(window), button); }
