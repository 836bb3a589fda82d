#pragma once
// The ordered list of bindings: appended at the tail, removed at a zero-based position,
// walked in insertion order. Line i of the main list box shows entry i.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalogue/HotKeyItem.h"

class HotKeyList {
public:
    void AddTail(const HotKeyItem& item) { m_items.push_back(item); }
    // Removes the entry at a position from 0 to count - 1; false (nothing removed) otherwise.
    bool RemoveAt(std::size_t position);
    void RemoveAll() { m_items.clear(); m_items.shrink_to_fit(); }
    // The entry at a position; the caller checks the position against GetCount.
    const HotKeyItem& GetAt(std::size_t position) const { return m_items.at(position); }
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    bool HasId(std::int32_t id) const;
    // Sets the choice of the entry at a position from 0 to count - 1; false otherwise.
    bool SetIfRunningAt(std::size_t position, IfRunning choice);

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<HotKeyItem> m_items;
};

extern HotKeyList g_hotKeyList;
