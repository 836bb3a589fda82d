#include "catalogue/HotKeyCatalogue.h"

#include <string>
#include <vector>

#include "catalogue/KeyNames.h"
#include "platform/WinConstants.h"

namespace {
constexpr std::int32_t kFirstNewId = 1000;
}

bool RegisterBindingHotKey(HotKeyShell& hotKeys, WindowHandle window, std::int32_t id,
                           std::string_view keyName) {
    const auto virtualKey = KeyNameToVirtualKey(keyName);
    if (!virtualKey) return false;
    return hotKeys.RegisterGlobalHotKey(window, id, win::kModControl | win::kModNoRepeat,
                                         *virtualKey);
}

std::int32_t NewHotKeyId(const HotKeyList& list, std::int32_t addCount) {
    std::int32_t id = kFirstNewId + addCount;
    while (list.HasId(id)) ++id;
    return id;
}

std::int32_t AddCountAfter(std::int32_t newId) { return newId - kFirstNewId + 1; }

void DispatchHotKey(HotKeyShell& shell, WindowHandle owner, const HotKeyList& list,
                    std::int32_t id) {
    // The paths are taken first: opening a file may run a nested message loop that
    // changes the list.
    std::vector<std::string> paths;
    for (const HotKeyItem& entry : list)
        if (entry.nId == id) paths.push_back(entry.strKeyName);
    for (const std::string& path : paths) shell.OpenWithShell(owner, path);
}
