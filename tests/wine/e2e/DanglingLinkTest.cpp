// KeySet.ini a symbolic link whose target is missing, as a synced folder that is not there
// yet leaves it: the start says so in one box and the window runs as with no file; a save
// makes the target through the link, which stays a link; while the target's folder is
// missing too, the failure box, and the link is left as it was.
#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "tests/wine/support/SymbolicLink.h"
#include "ui/resource.h"

namespace e2e {
namespace {

constexpr const char* kLeadsNowhere = "KeySet.ini是一个链接，它指向的文件不存在。";

class DanglingLinkTest : public KeyrunnerTest {
protected:
    // KeySet.ini a link to synced\KeySet.ini, which is gone, and its folder too unless kept.
    ::testing::AssertionResult MakeLinkToNothing(bool keepFolder) {
        if (!CreateDirectoryA(m_synced.c_str(), nullptr) || !WriteFileBytes(m_target, "x") ||
            !MakeSymbolicLink(m_directory.path(), "KeySet.ini", "synced\\KeySet.ini"))
            return ::testing::AssertionFailure() << "no link made";
        if (!DeleteFileA(m_target.c_str()) || (!keepFolder && !RemoveDirectoryA(m_synced.c_str())))
            return ::testing::AssertionFailure() << "the link's target is still there";
        return ::testing::AssertionSuccess();
    }
    // Starts Keyrunner on it: the one box, and the window with an empty list.
    ::testing::AssertionResult StartIsTold(RunningKeyrunner& keyrunner) {
        if (!keyrunner.window) return ::testing::AssertionFailure() << "no main window";
        const auto told = WaitForMessageBox(keyrunner.process.id(), kLeadsNowhere);
        if (!told) return ::testing::AssertionFailure() << "the start said nothing";
        if (MessageBoxesOf(keyrunner.process.id()).size() != 1 || told->caption != "Keyrunner")
            return ::testing::AssertionFailure() << "not one box of Keyrunner's";
        if (!AnswerAndWait(*told, IDOK)) return ::testing::AssertionFailure() << "the box stays";
        if (!keyrunner.window.ListLines().empty()) return ::testing::AssertionFailure() << "the list is not empty";
        return ::testing::AssertionSuccess();
    }

    const std::string m_synced = m_directory.File("synced");
    const std::string m_target = m_synced + "\\KeySet.ini";
};

TEST_F(DanglingLinkTest, ASaveMakesTheTargetThroughTheLinkAndTheLinkStays) {
    ASSERT_TRUE(MakeLinkToNothing(true));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(StartIsTold(keyrunner));

    const auto saved = PressAndWaitForBox(keyrunner.process.id(), keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    EXPECT_EQ(ReadFileBytes(m_target), CrLfLines({"[Count]", "KeySetCount=0"}));
    EXPECT_TRUE(SameFile(KeySetPath(), m_target)) << "a file took the link's place";
    EXPECT_EQ(NamesIn(m_synced), (std::vector<std::string>{"KeySet.ini"}));
    EXPECT_EQ(m_directory.Names(), (std::vector<std::string>{"KeySet.ini", "synced"}));
}

TEST_F(DanglingLinkTest, WhereTheTargetCannotBeMadeTheSaveFailsAndTheLinkIsLeftAsItWas) {
    ASSERT_TRUE(MakeLinkToNothing(false));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(StartIsTold(keyrunner));
    const DWORD id = keyrunner.process.id();

    const auto failed = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                           "热键保存失败，请检查KeySet.ini是否可写！");
    ASSERT_TRUE(failed) << "no failure box";
    ASSERT_TRUE(AnswerAndWait(*failed, IDOK));
    EXPECT_FALSE(FileExists(m_synced));
    EXPECT_FALSE(FileExists(KeySetPath()));
    // Wine shows no link that leads nowhere; Windows would list "KeySet.ini" here.
    for (const std::string& name : m_directory.Names()) EXPECT_EQ(name, "KeySet.ini") << "something left beside";

    // Once the folder is there, the same link takes the save.
    ASSERT_TRUE(CreateDirectoryA(m_synced.c_str(), nullptr));
    const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    EXPECT_TRUE(SameFile(KeySetPath(), m_target)) << "the link did not stay";
}

}  // namespace
}  // namespace e2e
