#pragma once
// Key set files as the program saves them, for tests that start with bindings in place.

#include <string>

#include "KeyrunnerFixture.h"

namespace e2e {

// The file a save of one binding writes: `keyName` (F2 to F12) under identifier 1000 to
// the file at `path`, whose list line names `fileName`.
inline std::string OneBindingKeySet(const std::string& keyName, const std::string& path,
                                    const std::string& fileName) {
    return CrLfLines({
        "[Count]", "KeySetCount=1",
        "[VK]", "VK_0=" + keyName,
        "[HotKey]", keyName + "=1000",
        "[KeyName]", keyName + "=" + path,
        "[KeyDesc]", keyName + "=文件：" + fileName + "   热键：" + keyName,
    });
}

}  // namespace e2e
