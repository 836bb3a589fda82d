#pragma once
// Libraries only from Windows' own folder. A portable program often lies in Downloads,
// where a web page can drop a DLL beside it: no library of such a name is ever loaded in
// the place of the system's.

#include "platform/win32/WindowsApi.h"

using LibraryFunction = void (*)();   // as loaded, before the cast to its own type

// A function of a library of the system folder, the library loaded by its full path;
// null when either is missing. The library stays loaded: callers keep the function.
LibraryFunction SystemLibraryFunction(const wchar_t* library, const char* function);
