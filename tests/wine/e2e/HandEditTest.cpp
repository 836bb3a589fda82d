// A hand edit of KeySet.ini while Keyrunner runs: the next save keeps the file as found in
// KeySet.ini.bak, byte for byte, saves the list in memory, and after its own box says so.
// Without a change made outside, there is no copy and no second box.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "ui/resource.h"

namespace e2e {
namespace {

constexpr const char* kSaved = "热键保存成功，下次启动将自动注册保存的热键！";
constexpr const char* kKeptOutsideChange =
    "KeySet.ini在程序运行期间被其他程序修改过，修改后的内容已另存为KeySet.ini.bak。";

class HandEditTest : public KeyrunnerTest {
protected:
    std::string BackupPath() const { return m_directory.File("KeySet.ini.bak"); }

    // Three bindings saved, and Keyrunner started on them.
    RunningKeyrunner& StartOnThreeBindings() {
        if (!WriteFileBytes(KeySetPath(), KeySetOf(m_three))) ADD_FAILURE() << "cannot write the key set";
        RunningKeyrunner& keyrunner = StartKeyrunner();
        if (keyrunner.window) {
            EXPECT_EQ(keyrunner.window.ListLines().size(), 3u);
        }
        return keyrunner;
    }

    const std::vector<SavedBinding> m_three{
        {"F2", "C:\\a.exe", "a.exe"}, {"F3", "C:\\b.exe", "b.exe"}, {"F4", "C:\\c.exe", "c.exe"}};
};

TEST_F(HandEditTest, ABindingAddedByHandIsKeptInTheBackupAndTheUserIsTold) {
    ASSERT_TRUE(WriteFileBytes(BackupPath(), "an older copy"));
    RunningKeyrunner& keyrunner = StartOnThreeBindings();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    // A text editor adds a fourth binding while Keyrunner runs.
    std::vector<SavedBinding> four = m_three;
    four.push_back({"F5", "C:\\d.exe", "d.exe"});
    const std::string edited = KeySetOf(four);
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), edited));

    // Then one line is deleted in the window, which saves.
    ASSERT_TRUE(DeleteLine(id, keyrunner.window, 2));
    const auto saved = WaitForMessageBox(id, kSaved);
    ASSERT_TRUE(saved) << "no box of the save first";
    EXPECT_EQ(MessageBoxesOf(id).size(), 1u) << "the second box came before the save's own was closed";
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    const auto told = WaitForMessageBox(id, kKeptOutsideChange);
    ASSERT_TRUE(told) << "no box after the save's own";
    EXPECT_EQ(told->caption, "Keyrunner");
    EXPECT_TRUE(HasButton(*told, IDOK));
    ASSERT_TRUE(AnswerAndWait(*told, IDOK));

    EXPECT_EQ(ReadFileBytes(BackupPath()), edited) << "the hand edit is not in the backup byte for byte";
    // What is saved is the list in memory, over the file as found: count 2, positions 0 and
    // 1 as before; the lines a save does not own stay.
    const std::string expected = WithKeySetCount(edited, 2);
    EXPECT_EQ(ReadFileBytes(KeySetPath()), expected);
}

TEST_F(HandEditTest, WithoutAChangeOutsideThereIsNoBackupAndNoSecondBox) {
    RunningKeyrunner& keyrunner = StartOnThreeBindings();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE("save " + std::to_string(save + 1));
        const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE, kSaved);
        ASSERT_TRUE(saved);
        ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
        // A key press in the key box is captured only by the main window's own loop: once it
        // shows, the save has returned, and a second box would have come before it.
        EXPECT_TRUE(PressKeyInKeyBox(keyrunner.window, save == 0 ? VK_F9 : VK_F10, save == 0 ? "F9" : "F10"));
        EXPECT_TRUE(MessageBoxesOf(id).empty());
        EXPECT_FALSE(FileExists(BackupPath()));
    }
}

}  // namespace
}  // namespace e2e
