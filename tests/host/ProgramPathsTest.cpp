// The program's own path and command line in UTF-16: names that code page 936 cannot hold
// ("한글", "😀" as a surrogate pair) and that it holds ("热键") read the same way.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/ProgramPaths.h"

namespace {

struct TextCase {
    const char16_t* input;
    std::u16string expected;
};

// Each case's input through the function gives what the case expects.
template <std::size_t N, typename Function>
void ExpectEachCase(const TextCase (&cases)[N], Function function) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.input)));
        EXPECT_EQ(function(c.input), c.expected);
    }
}

TEST(ProgramPathsTest, ArgumentsFollowTheProgramName) {
    const TextCase cases[] = {
        {u"", u""},
        {u"Keyrunner.exe", u""},
        {u"Keyrunner.exe  a b ", u"a b "},
        {u"Keyrunner.exe\t\"D:\\热键\\\"", u"\"D:\\热键\\\""},
        {u"\"C:\\Program Files\\K.exe\" x", u"x"},
        {u"\"C:\\Program Files\\K.exe\"", u""},
        {u"\"C:\\a b\\K.exe\"x y", u"x y"},   // the name ends at its closing quote
        {u"\"C:\\한글 😀\\K.exe\"   \"D:\\한글\"", u"\"D:\\한글\""},
        {u"\"C:\\unclosed quote x", u""},
        {u"\"\" a", u"a"},
        {u"C:\\emoji😀\\K.exe a", u"a"},
    };
    ExpectEachCase(cases, ArgumentsAfterProgramName);
}

TEST(ProgramPathsTest, TitleIsTheFileNameWithoutFolderAndExtension) {
    const TextCase cases[] = {
        {u"C:\\Tools\\Keyrunner.exe", u"Keyrunner"},
        {u"Keyrunner.exe", u"Keyrunner"},
        {u"C:\\v1.1\\Keyrunner", u"Keyrunner"},   // a dot in a folder is no extension
        {u"D:\\工具\\热键.v2.exe", u"热键.v2"},
        {u"C:\\한글\\Keyrunner.exe", u"Keyrunner"},
        {u"C:\\emoji😀\\😀.exe", u"😀"},
        {u"C:/Tools/Keyrunner.exe", u"Keyrunner"},
        {u"C:Keyrunner.exe", u"Keyrunner"},
        {u"C:\\Tools\\", u""},
    };
    ExpectEachCase(cases, TitleFromModulePath);
}

TEST(ProgramPathsTest, HelpFileTakesThePlaceOfTheExtension) {
    const TextCase cases[] = {
        {u"C:\\Tools\\Keyrunner.exe", u"C:\\Tools\\Keyrunner.HLP"},
        {u"C:\\v1.1\\Keyrunner", u"C:\\v1.1\\Keyrunner.HLP"},
        {u"C:\\한글.d\\Keyrunner.exe", u"C:\\한글.d\\Keyrunner.HLP"},
    };
    ExpectEachCase(cases, HelpPathFromModulePath);
}

}  // namespace
