// Paths, command lines and filters read character by character in code page 936, where
// the second byte of "乗" is '\' and the second byte of "亅" is '|'.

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

TEST(AnsiTextTest, ArgumentsFollowTheProgramName) {
    const TextCase cases[] = {
        {"", ""},
        {"Keyrunner.exe", ""},
        {"Keyrunner.exe  a b ", "a b "},
        {"Keyrunner.exe\t\"D:\\热键\\\"", "\"D:\\热键\\\""},
        {"\"C:\\Program Files\\K.exe\" x", "x"},
        {"\"C:\\Program Files\\K.exe\"", ""},
        {"\"C:\\a b\\K.exe\"x y", "x y"},        // the name ends at its closing quote
        {"\"C:\\乗 乗\\K.exe\"   乗", "乗"},
        {"\"C:\\unclosed quote x", ""},
        {"\"\" a", "a"},
        {"C:\\乗\\K.exe a", "a"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ArgumentsAfterProgramName(c.input, SystemLeadBytes()), c.expected);
    }
}

TEST(AnsiTextTest, TitleIsTheFileNameWithoutFolderAndExtension) {
    const TextCase cases[] = {
        {"C:\\Tools\\Keyrunner.exe", "Keyrunner"},
        {"Keyrunner.exe", "Keyrunner"},
        {"C:\\v1.1\\Keyrunner", "Keyrunner"},   // a dot in a folder is no extension
        {"D:\\工具\\热键.v2.exe", "热键.v2"},
        {"C:\\Tools\\乗.exe", "乗"},
        {"C:\\乗\\K.exe", "K"},
        {"C:/Tools/Keyrunner.exe", "Keyrunner"},
        {"C:Keyrunner.exe", "Keyrunner"},
        {"C:\\Tools\\", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(TitleFromModulePath(c.input, SystemLeadBytes()), c.expected);
    }
}

TEST(AnsiTextTest, HelpFileTakesThePlaceOfTheExtension) {
    const TextCase cases[] = {
        {"C:\\Tools\\Keyrunner.exe", "C:\\Tools\\Keyrunner.HLP"},
        {"C:\\v1.1\\Keyrunner", "C:\\v1.1\\Keyrunner.HLP"},
        {"C:\\乗.d\\乗.exe", "C:\\乗.d\\乗.HLP"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(HelpPathFromModulePath(c.input, SystemLeadBytes()), c.expected);
    }
}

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
