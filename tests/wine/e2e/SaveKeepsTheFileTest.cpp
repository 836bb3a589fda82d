// A save keeps what KeySet.ini is: a symbolic link to a key set kept elsewhere (a synced
// folder) stays a link and its target takes the new bytes, the target stays hidden, and a
// leftover KeySet.ini.~new that cannot be removed (here a folder) does not block the save.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "tests/wine/support/SymbolicLink.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class SaveKeepsTheFileTest : public KeyrunnerTest {};

TEST_F(SaveKeepsTheFileTest, ALinkToAHiddenKeySetStaysALinkAndABlockedNameBlocksNothing) {
    const std::string synced = m_directory.File("synced");
    ASSERT_TRUE(CreateDirectoryA(synced.c_str(), nullptr));
    const std::string target = synced + "\\KeySet.ini";
    const std::string keySet = KeySetOf({{"F2", "C:\\a.exe", "a.exe"}, {"F3", "C:\\b.exe", "b.exe"}});
    ASSERT_TRUE(WriteFileBytes(target, keySet));
    ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(CreateDirectoryA((target + ".~new").c_str(), nullptr));
    ASSERT_TRUE(MakeSymbolicLink(m_directory.path(), "KeySet.ini", "synced\\KeySet.ini"));

    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    ASSERT_EQ(keyrunner.window.ListLines().size(), 2u) << "the key set was not read through the link";

    // A deletion saves.
    ASSERT_TRUE(DeleteLine(id, keyrunner.window, 1));
    const auto saved = WaitForMessageBox(id, "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "the save failed";
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));

    const std::string expected = WithKeySetCount(keySet, 1);
    EXPECT_EQ(ReadFileBytes(target), expected) << "the link's target did not take the save";
    EXPECT_TRUE(SameFile(KeySetPath(), target)) << "a file took the link's place";
    EXPECT_NE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u) << "the target is no longer hidden";
    EXPECT_EQ(NamesIn(synced), (std::vector<std::string>{"KeySet.ini", "KeySet.ini.~new"}));
    EXPECT_EQ(m_directory.Names(), (std::vector<std::string>{"KeySet.ini", "synced"}));
}

}  // namespace
}  // namespace e2e
