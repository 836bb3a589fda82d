#pragma once
// Key set entries for the tests of the host and of Wine.

#include <string>
#include <utility>

#include "catalogue/HotKeyItem.h"

inline HotKeyItem Entry(int id, std::string path, std::string key, std::string line) {
    HotKeyItem item;
    item.nId = id;
    item.strKeyName = std::move(path);
    item.strHotKey = std::move(key);
    item.strKeyDesc = std::move(line);
    return item;
}
