// The open-file filter read character by character in code page 936, where the second
// byte of "亅" is '|'.

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/AnsiText.h"
#include "platform/win32/Win32Platform.h"

namespace {

// The lead bytes as the running system gives them to the platform.
const LeadBytes& SystemLeadBytes() {
    static const Win32Platform platform;
    return platform.codePage.LeadByteTable();
}

struct TextCase {
    const char* input;
    std::string expected;
};

TEST(AnsiTextTest, FilterFieldsEndInNuls) {
    const TextCase cases[] = {
        {"Link file(*.lnk)|*.lnk|All Files(*.*)|*.*||",
         std::string("Link file(*.lnk)\0*.lnk\0All Files(*.*)\0*.*\0\0\0", 44)},
        {"亅(*.a)|*.a", std::string("亅(*.a)\0*.a\0", 12)},
        {"", std::string("\0", 1)},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(NulSeparatedFilter(c.input, SystemLeadBytes()), c.expected);
    }
}

}  // namespace
