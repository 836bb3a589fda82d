#pragma once
// <windows.h> as our code takes it: the Win32 names that are also names of ours
// (CDialog::MessageBox) are taken back here, so it can be included in any order. Our code
// calls the "A" and "W" functions by their full names.

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#undef MessageBox

// The bare C dialog of the benchmarks (bench/wine/BareDialog.c) takes the headers alone.
#ifdef __cplusplus
#include "platform/Handles.h"

// The platform's handles are Win32's, as numbers.
inline HWND Hwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

// The executable's own module, whose resources the program loads.
inline HINSTANCE ExecutableInstance() { return GetModuleHandleA(nullptr); }
#endif
