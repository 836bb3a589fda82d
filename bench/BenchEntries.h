#pragma once
// The key set list the benchmarks save and load: n entries whose key names cycle through
// F2 to F12, as a real list does (only eleven names exist), with code page 936 texts.

#include <string>

#include "catalogue/HotKeyList.h"

inline HotKeyList BenchEntries(int count) {
    HotKeyList list;
    for (int i = 0; i < count; ++i) {
        HotKeyItem item;
        item.nId = 1000 + i;
        item.strHotKey = std::string(1, 'F').append(std::to_string(2 + i % 11));
        const std::string file = "程序" + std::to_string(i) + ".exe";
        item.strKeyName = "C:\\Program Files\\工具\\" + file;
        item.strKeyDesc = "文件：" + file + "   热键：" + item.strHotKey;
        list.AddTail(item);
    }
    return list;
}
