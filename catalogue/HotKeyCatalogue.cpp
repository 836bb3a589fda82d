#include "catalogue/HotKeyCatalogue.h"

#include <algorithm>
#include <set>

#include "catalogue/KeyNames.h"
#include "catalogue/SwitchToRunning.h"
#include "platform/WinConstants.h"

namespace {
constexpr std::int32_t kFirstNewId = 1000;
}

bool RegisterBindingHotKey(HotKeys& hotKeys, WindowHandle window, std::int32_t id,
                           std::string_view keyName) {
    const auto virtualKey = KeyNameToVirtualKey(keyName);
    if (!virtualKey) return false;
    return hotKeys.RegisterGlobalHotKey(window, id, win::kModControl | win::kModNoRepeat,
                                         *virtualKey);
}

std::vector<UnregisteredBinding> RegisterLoadedBindings(HotKeys& hotKeys, WindowHandle window,
                                                        const std::vector<HotKeyItem>& entries,
                                                        const std::vector<std::size_t>& inexactPaths) {
    std::vector<UnregisteredBinding> unregistered;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const HotKeyItem& entry = entries[i];
        // A later entry with the same key name is skipped even when the first one failed, so a
        // name is reported at most once.
        if (!seen.insert(entry.strHotKey).second) continue;
        // Checked before registering, so that a false from RegisterBindingHotKey below can only
        // mean a refusal.
        if (!KeyNameToVirtualKey(entry.strHotKey))
            unregistered.push_back({entry.strHotKey, RegistrationFailure::NoFunctionKey});
        else if (std::binary_search(inexactPaths.begin(), inexactPaths.end(), i))
            unregistered.push_back({entry.strHotKey, RegistrationFailure::PathNotWhole});
        else if (!RegisterBindingHotKey(hotKeys, window, entry.nId, entry.strHotKey))
            unregistered.push_back({entry.strHotKey, RegistrationFailure::HeldElsewhere});
    }
    return unregistered;
}

std::int32_t NewHotKeyId(const HotKeyList& list, std::int32_t addCount) {
    // With addCount 2 and 1002 already in the list, the search starts at 1002 and gives 1003;
    // AddCountAfter(1003) is 4, so the next one starts at 1004.
    std::int32_t id = kFirstNewId + addCount;
    while (list.HasId(id)) ++id;
    return id;
}

std::int32_t AddCountAfter(std::int32_t newId) { return newId - kFirstNewId + 1; }

std::vector<FailedOpen> DispatchHotKey(Shell& shell, RunningPrograms& programs, WindowHandle owner,
                                       const HotKeyList& list, std::int32_t id) {
    // The paths and choices are taken first: opening a file may run a nested message loop
    // that changes the list.
    struct Pressed {
        std::string path;
        IfRunning ifRunning;
    };
    std::vector<Pressed> pressed;
    for (const HotKeyItem& entry : list)
        if (entry.nId == id) pressed.push_back({entry.strKeyName, entry.eIfRunning});
    std::vector<FailedOpen> failed;
    for (Pressed& entry : pressed) {
        if (entry.ifRunning == IfRunning::SwitchToIt && SwitchToRunningProgram(programs, entry.path))
            continue;
        // The user's key press lets this process set the foreground; the program that the
        // shell starts gets that right, so that it opens in front of the window in use.
        programs.AllowAnyToSetForeground();
        if (const unsigned long error = shell.OpenWithShell(owner, entry.path))
            failed.push_back({std::move(entry.path), error});
    }
    return failed;
}
