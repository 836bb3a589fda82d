#pragma once
// <windows.h> as our code takes it: the Win32 names that are also names of ours
// (CDialog::MessageBox) are taken back here, so it can be included in any order. Our code
// calls the "A" functions by their full names.

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#undef MessageBox
