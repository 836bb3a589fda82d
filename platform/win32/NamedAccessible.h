#pragma once
// The accessible object of a control whose name and description are ours: it answers
// those two for the control itself and hands every other question, its children's names
// included, to the window system's standard object for the control. It holds nothing of
// the control but the standard object, so it outlives the control as long as a client
// holds it; questions that need the control then get the standard object's answer.

#include "platform/win32/WindowsApi.h"

#include <oleacc.h>

#include <string>

// oleaut32's allocator of the BSTRs it answers with: their receiver frees them with
// SysFreeString.
using SysAllocStringCall = BSTR(WINAPI*)(const OLECHAR* text);

// Takes over the caller's reference to `standard`; the new object has one reference, the
// caller's. An empty description leaves the standard object's.
IAccessible* NewNamedAccessible(IAccessible* standard, std::u16string name, std::u16string description,
                                SysAllocStringCall sysAllocString);
