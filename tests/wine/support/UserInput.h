#pragma once
// Input as a user makes it: keys and mouse through SendInput, which the window system
// delivers to the focus of the foreground thread (keys) or the window under the pointer
// (mouse), and which it checks against registered hotkeys like any real key press.
// A step waits for the state it needs, read from the window's own thread
// (GetGUIThreadInfo), and never sends anything before it holds.

#include "platform/win32/WindowsApi.h"

#include <initializer_list>
#include <string>

#include "tests/wine/support/Polling.h"

// What the window system shows of the window's thread, for a failure message: the
// foreground window, the thread's active, focus and capture windows, and the pointer.
std::string InputStateOf(HWND window);

// Waits until the top-level window is the foreground window and its thread's active one.
bool WaitUntilActive(HWND topLevel, unsigned long limitMs = kPatienceMs);
// Asks for the window in front, as a click on its taskbar button does, and waits until it
// is active.
bool BringToFront(HWND topLevel);
// Waits until the control has the focus and its window is the active foreground window,
// so that a key press now reaches the control.
bool WaitForFocus(HWND control, unsigned long limitMs = kPatienceMs);

// Presses and releases `key` while holding `modifiers` (VK_CONTROL, VK_SHIFT, VK_MENU).
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
// One half of a press, for a test that looks at what happens in between.
void HoldKey(WORD key);
void ReleaseKey(WORD key);
// Types ANSI text (code page 936) as Unicode key strokes.
void TypeText(const std::string& text);
void TypeText(const std::wstring& text);

enum class MouseButton { Left, Right };
// Moves the pointer to the screen point and presses and releases the button there. Every
// event carries the point: under Wine the X server's crossing events move the pointer
// too, and a button event without a point goes down wherever that left it. Where a press
// there would pair with this driver's last one into a double-click, it goes a few pixels
// beside, on the same window.
void ClickAt(POINT screen, MouseButton button = MouseButton::Left);
// Waits until the point lies on the window and the window's top-level window is active,
// then clicks there; false (nothing sent) when that never holds.
bool ClickOn(HWND window, POINT screen, MouseButton button = MouseButton::Left);
// The same with two left clicks in quick succession: a double-click.
bool DoubleClickOn(HWND window, POINT screen);
// The same at the middle of the window.
bool ClickCentreOf(HWND window, MouseButton button = MouseButton::Left);
