/*
 * Keeps the hotkeys of all programs in one table, so that a combination held by one is refused to
 * the others, and carries a key press or a broadcast to the windows. A press is posted to the
 * holder's queue and handled when that program pumps, while a broadcast is sent and handled before
 * the call returns.
 */
#include "platform/sim/SimDesktop.h"

#include <algorithm>

#include "platform/WinConstants.h"
#include "platform/sim/SimPlatform.h"

namespace {
unsigned Combination(unsigned modifiers) { return modifiers & ~win::kModNoRepeat; }
}  // namespace

bool SimDesktop::IsHeld(unsigned modifiers, unsigned virtualKey) const {
    return std::any_of(m_hotKeys.begin(), m_hotKeys.end(), [&](const SimHotKey& h) {
        return Combination(h.modifiers) == Combination(modifiers) && h.virtualKey == virtualKey;
    });
}

bool SimDesktop::RegisterHotKey(SimPlatform& program, WindowHandle window, int id,
                                unsigned modifiers, unsigned virtualKey) {
    // The caller's own registrations count too.
    if (IsHeld(modifiers, virtualKey)) return false;
    m_hotKeys.push_back({&program, window, id, modifiers, virtualKey});
    return true;
}

void SimDesktop::UnregisterHotKey(WindowHandle window, int id) {
    const auto it = std::find_if(m_hotKeys.begin(), m_hotKeys.end(), [&](const SimHotKey& h) {
        return h.window == window && h.id == id;
    });
    if (it != m_hotKeys.end()) m_hotKeys.erase(it);
}

void SimDesktop::UnregisterAllOf(WindowHandle window) {
    std::erase_if(m_hotKeys, [&](const SimHotKey& h) { return h.window == window; });
}

bool SimDesktop::PressHotKey(unsigned modifiers, unsigned virtualKey) {
    for (const SimHotKey& h : m_hotKeys) {
        if (Combination(h.modifiers) != Combination(modifiers) || h.virtualKey != virtualKey)
            continue;
        // As in Windows, the low word carries the modifiers and the high word the key: Ctrl+F5
        // gives 0x00740002.
        h.program->Post(h.window, win::kWmHotKey, static_cast<std::uintptr_t>(h.id),
                        static_cast<std::intptr_t>((virtualKey << 16) | Combination(modifiers)));
        return true;
    }
    return false;
}

void SimDesktop::Broadcast(unsigned message) {
    for (SimPlatform* program : std::vector<SimPlatform*>(programs)) {
        // The handles are gathered first, since a handler may open or destroy windows during a
        // Send.
        std::vector<WindowHandle> topLevel;
        for (const auto& [handle, window] : program->windows)
            if (!window.owner) topLevel.push_back(handle);
        for (WindowHandle handle : topLevel) program->Send(handle, message);
    }
}
