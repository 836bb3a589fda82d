/*
 * A press counts as new only when its identifier enters the map; ForgetReleased takes it out
 * again.
 */
#include "catalogue/HeldHotKeys.h"

bool HeldHotKeys::TakePress(std::int32_t id, unsigned virtualKey) {
    return m_held.emplace(id, virtualKey).second;
}

bool HeldHotKeys::ForgetReleased(KeyState& keys) {
    std::erase_if(m_held, [&keys](const auto& held) { return !keys.IsKeyDown(held.second); });
    return !m_held.empty();
}
