#pragma once
// Input as a user makes it: keys and mouse through SendInput, which the window system
// delivers to the foreground window (keys) or the window under the pointer (mouse), and
// which it checks against registered hotkeys like any real key press.

#include "platform/win32/WindowsApi.h"

#include <initializer_list>
#include <string>

// Makes the window the foreground window and waits until it is; false if it never was.
bool BringToFront(HWND window);
// Waits until the control has the focus of its thread; false if it never had.
bool WaitForFocus(HWND control, unsigned long limitMs = 20000);

// Presses and releases `key` while holding `modifiers` (VK_CONTROL, VK_SHIFT, VK_MENU).
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
// One half of a press, for a test that looks at what happens in between.
void HoldKey(WORD key);
void ReleaseKey(WORD key);
// Types ANSI text (code page 936) as Unicode key strokes.
void TypeText(const std::string& text);

enum class MouseButton { Left, Right };
// Moves the pointer to the screen point and presses and releases the button there.
void ClickAt(POINT screen, MouseButton button = MouseButton::Left);
// Two left clicks in quick succession at the point: a double-click.
void DoubleClickAt(POINT screen);
// Clicks the middle of the window.
void ClickCentreOf(HWND window, MouseButton button = MouseButton::Left);
