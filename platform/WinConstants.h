#pragma once
// The Win32 numbers the portable code speaks in. They are fixed by the Windows ABI, so the
// portable code can name them without <windows.h>; platform/win32 checks them against the
// real headers at compile time.

#include <cstdint>

namespace win {

// Window messages.
constexpr unsigned kWmDestroy = 0x0002;
constexpr unsigned kWmPaint = 0x000F;
constexpr unsigned kWmClose = 0x0010;
constexpr unsigned kWmQueryDragIcon = 0x0037;
constexpr unsigned kWmIconEraseBkgnd = 0x0027;
constexpr unsigned kWmContextMenu = 0x007B;
constexpr unsigned kWmSetIcon = 0x0080;
constexpr unsigned kWmKeyDown = 0x0100;
constexpr unsigned kWmSysKeyDown = 0x0104;
constexpr unsigned kWmInitDialog = 0x0110;
constexpr unsigned kWmCommand = 0x0111;
constexpr unsigned kWmSysCommand = 0x0112;
constexpr unsigned kWmTimer = 0x0113;
constexpr unsigned kWmHotKey = 0x0312;
constexpr unsigned kWmDpiChanged = 0x02E0;
constexpr unsigned kWmMouseMove = 0x0200;
constexpr unsigned kWmLButtonDown = 0x0201;
constexpr unsigned kWmLButtonUp = 0x0202;
constexpr unsigned kWmLButtonDblClk = 0x0203;
constexpr unsigned kWmRButtonDown = 0x0204;
constexpr unsigned kWmRButtonUp = 0x0205;
constexpr unsigned kWmMButtonDown = 0x0207;
constexpr unsigned kWmApp = 0x8000;

// Notification codes carried in the high word of WM_COMMAND's WPARAM.
constexpr unsigned kBnClicked = 0;
constexpr unsigned kLbnDblClk = 2;

// Virtual keys.
constexpr unsigned kVkBack = 0x08;
constexpr unsigned kVkTab = 0x09;
constexpr unsigned kVkReturn = 0x0D;
constexpr unsigned kVkEscape = 0x1B;
constexpr unsigned kVkDelete = 0x2E;
constexpr unsigned kVkF1 = 0x70;
constexpr unsigned kVkF2 = 0x71;
constexpr unsigned kVkF4 = 0x73;
constexpr unsigned kVkF10 = 0x79;
constexpr unsigned kVkF12 = 0x7B;

// Hotkey modifiers.
constexpr unsigned kModControl = 0x0002;
constexpr unsigned kModNoRepeat = 0x4000;

// Message box types and answers.
constexpr unsigned kMbOk = 0x00000000;
constexpr unsigned kMbYesNo = 0x00000004;
constexpr unsigned kMbIconQuestion = 0x00000020;
constexpr unsigned kMbIconExclamation = 0x00000030;
constexpr unsigned kMbIconMask = 0x000000F0;
constexpr unsigned kMbTypeMask = 0x0000000F;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// ShowWindow commands.
constexpr int kSwHide = 0;
constexpr int kSwShow = 5;

// List box answers.
constexpr int kLbErr = -1;

// Notification-area icon.
constexpr unsigned kNifMessage = 0x1;
constexpr unsigned kNifIcon = 0x2;
constexpr unsigned kNifTip = 0x4;

// WM_SETICON sizes.
constexpr unsigned kIconSmall = 0;
constexpr unsigned kIconBig = 1;

// System metrics.
constexpr int kSmCxIcon = 11;
constexpr int kSmCyIcon = 12;
constexpr int kSmCxSmIcon = 49;
constexpr int kSmCySmIcon = 50;

// Open-file dialog flags.
constexpr unsigned kOfnOverwritePrompt = 0x00000002;
constexpr unsigned kOfnNoChangeDir = 0x00000008;
constexpr unsigned kOfnNoDereferenceLinks = 0x00100000;

// Registry answers.
constexpr long kErrorSuccess = 0;
constexpr long kErrorAccessDenied = 5;

// Win32 errors the shell's failures are told by.
constexpr unsigned long kErrorFileNotFound = 2;
constexpr unsigned long kErrorPathNotFound = 3;
constexpr unsigned long kErrorNoAssociation = 1155;

}  // namespace win
