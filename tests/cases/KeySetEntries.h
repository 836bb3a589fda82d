#pragma once
// Key set entries for the tests of the host and of Wine. An entry is written as the
// aggregate HotKeyItem{identifier, path, key name, list line[, what a press does while its
// program runs]}.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/HotKeyItem.h"
#include "catalogue/HotKeyList.h"

// The entries in a list, in their order, as a save takes them.
inline HotKeyList ListOf(const std::vector<HotKeyItem>& entries) {
    HotKeyList list;
    for (const HotKeyItem& entry : entries) list.AddTail(entry);
    return list;
}

// The same entries in the same order, alike in every field.
inline void ExpectSameEntries(const std::vector<HotKeyItem>& actual, const std::vector<HotKeyItem>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " (" + expected[i].strHotKey + ")");
        EXPECT_EQ(actual[i].nId, expected[i].nId);
        EXPECT_EQ(actual[i].strKeyName, expected[i].strKeyName);
        EXPECT_EQ(actual[i].strHotKey, expected[i].strHotKey);
        EXPECT_EQ(actual[i].strKeyDesc, expected[i].strKeyDesc);
        EXPECT_EQ(actual[i].eIfRunning, expected[i].eIfRunning);
    }
}
