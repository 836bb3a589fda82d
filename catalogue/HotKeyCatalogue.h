#pragma once
// Registration of a binding's hotkey, its identifier, and the dispatch of WM_HOTKEY.

#include <cstdint>
#include <string_view>

#include "catalogue/HotKeyList.h"
#include "platform/HotKeyShell.h"

// Ctrl plus the named key, without auto-repeat, under the identifier on the window.
// False when the name is no key name (nothing registered) or the window system refuses.
bool RegisterBindingHotKey(HotKeyShell& hotKeys, WindowHandle window, std::int32_t id,
                           std::string_view keyName);

// The identifier of a new binding: 1000 plus the add count, moved up past identifiers that
// entries of the list already hold (loaded ones among them).
std::int32_t NewHotKeyId(const HotKeyList& list, std::int32_t addCount);
// The add count once a binding got newId: skipped identifiers count as given out, so no
// identifier is given out twice in a run.
std::int32_t AddCountAfter(std::int32_t newId);

// Opens, in list order, the file of every entry with the identifier.
void DispatchHotKey(HotKeyShell& shell, WindowHandle owner, const HotKeyList& list,
                    std::int32_t id);
