#pragma once
// Libraries only from Windows' own folder. A portable program often lies in Downloads,
// where a web page can drop a DLL beside it: no library of such a name is ever loaded in
// the place of the system's.

#include "platform/win32/WindowsApi.h"

// A function as loaded, before the cast to its own type: void (*)() is the one function
// type that casts to any other without a warning.
using LibraryFunction = void (*)();

// A library of the system folder, loaded by its full path; null when it is missing. It
// stays loaded: callers keep its functions.
HMODULE SystemLibrary(const wchar_t* library);
// A function of a loaded library; null when the module is null or has no such function.
LibraryFunction FunctionOf(HMODULE module, const char* function);
// Both in one, for a library of which one function is used.
inline LibraryFunction SystemLibraryFunction(const wchar_t* library, const char* function) {
    return FunctionOf(SystemLibrary(library), function);
}
