#include "catalogue/HotKeyList.h"

#include <algorithm>

HotKeyList g_hotKeyList;

bool HotKeyList::RemoveAt(std::size_t position) {
    if (position >= m_items.size()) return false;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
    // Erasing keeps the capacity, so an emptied list gives its memory back here.
    if (m_items.empty()) m_items.shrink_to_fit();
    return true;
}

bool HotKeyList::HasId(std::int32_t id) const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [id](const HotKeyItem& item) { return item.nId == id; });
}

bool HotKeyList::SetIfRunningAt(std::size_t position, IfRunning choice) {
    if (position >= m_items.size()) return false;
    m_items[position].eIfRunning = choice;
    return true;
}
