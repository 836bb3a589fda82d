#pragma once
// Registration of a binding's hotkey, its identifier, and the dispatch of WM_HOTKEY.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/HotKeyList.h"
#include "platform/HotKeys.h"
#include "platform/RunningPrograms.h"
#include "platform/Shell.h"

// Ctrl plus the named key, without auto-repeat, under the identifier on the window.
// False when the name is no key name (nothing registered) or the window system refuses.
bool RegisterBindingHotKey(HotKeys& hotKeys, WindowHandle window, std::int32_t id,
                           std::string_view keyName);

// Why a loaded binding has no hotkey.
enum class RegistrationFailure {
    HeldElsewhere,     // the window system refused: another program holds the combination
    NoFunctionKey,     // the key name is none of F2 ... F12
    PathNotWhole,      // the path holds characters the ANSI code page cannot hold
};

struct UnregisteredBinding {
    std::string keyName;   // as the file has it
    RegistrationFailure reason;
};

// Registers the hotkey of each loaded entry, in list order, except those whose path
// `inexactPaths` names (positions, ascending): that path names no file. An entry whose key
// name an earlier entry has already is left alone, since the file gives both that key's
// identifier and path. The bindings that got no hotkey, one per key name, in order.
std::vector<UnregisteredBinding> RegisterLoadedBindings(HotKeys& hotKeys, WindowHandle window,
                                                        const std::vector<HotKeyItem>& entries,
                                                        const std::vector<std::size_t>& inexactPaths);

// The identifier of a new binding: 1000 plus the add count, moved up past identifiers that
// entries of the list already hold (loaded ones among them).
std::int32_t NewHotKeyId(const HotKeyList& list, std::int32_t addCount);
// The add count once a binding got newId: skipped identifiers count as given out, so no
// identifier is given out twice in a run.
std::int32_t AddCountAfter(std::int32_t newId);

struct FailedOpen {
    std::string path;
    unsigned long error;   // the Win32 error the shell gave
};

// Handles, in list order, every entry with the identifier: one set to switch whose program
// runs brings that program's window to the front; any other opens its file, the process
// that starts allowed to take the foreground. The files the shell could not open, in the
// same order.
std::vector<FailedOpen> DispatchHotKey(Shell& shell, RunningPrograms& programs, WindowHandle owner,
                                       const HotKeyList& list, std::int32_t id);
