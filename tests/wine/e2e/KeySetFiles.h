#pragma once
// Key set files as the program saves them, for tests that start with bindings in place.

#include <string>
#include <vector>

namespace e2e {

struct SavedBinding {
    std::string keyName;    // F2 to F12, or a name that is none of them
    std::string path;
    std::string fileName;   // what the list line names
};

// The file a save of the bindings writes, identifiers from 1000 up in their order.
inline std::string KeySetOf(const std::vector<SavedBinding>& bindings) {
    std::string vk, hotKey, keyName, keyDesc;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const SavedBinding& b = bindings[i];
        vk += "VK_" + std::to_string(i) + "=" + b.keyName + "\r\n";
        hotKey += b.keyName + "=" + std::to_string(1000 + i) + "\r\n";
        keyName += b.keyName + "=" + b.path + "\r\n";
        keyDesc += b.keyName + "=文件：" + b.fileName + "   热键：" + b.keyName + "\r\n";
    }
    return "[Count]\r\nKeySetCount=" + std::to_string(bindings.size()) + "\r\n[VK]\r\n" + vk +
           "[HotKey]\r\n" + hotKey + "[KeyName]\r\n" + keyName + "[KeyDesc]\r\n" + keyDesc;
}

// The file with another KeySetCount and nothing else changed: what a save of fewer
// bindings writes over the file as found, the lines it no longer owns left in place.
inline std::string WithKeySetCount(std::string keySet, size_t count) {
    const size_t value = keySet.find("KeySetCount=") + std::string("KeySetCount=").size();
    keySet.replace(value, keySet.find("\r\n", value) - value, std::to_string(count));
    return keySet;
}

// The file a save of one binding writes: `keyName` (F2 to F12) under identifier 1000 to
// the file at `path`, whose list line names `fileName`.
inline std::string OneBindingKeySet(const std::string& keyName, const std::string& path,
                                    const std::string& fileName) {
    return KeySetOf({{keyName, path, fileName}});
}

}  // namespace e2e
