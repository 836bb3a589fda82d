// A KeySet.ini far larger than any key set (40 MB): the start says so in one box and reads
// nothing, the window runs with an empty list, and the file stays as it was until a save,
// which keeps it whole in KeySet.ini.bak first.
#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class OversizedKeySetTest : public KeyrunnerTest {};

TEST_F(OversizedKeySetTest, TheStartSaysSoReadsNothingAndTheSaveKeepsTheFileInTheBackup) {
    std::string file = OneBindingKeySet("F5", "C:\\a.exe", "a.exe") + "[Padding]\r\n";
    const std::string line = "x=" + std::string(1000, 'x') + "\r\n";
    while (file.size() < (40u << 20)) file += line;
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), file));

    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    const auto told = WaitForMessageBox(id, "KeySet.ini太大，不是热键设置文件，未读取。");
    ASSERT_TRUE(told) << "the start said nothing";
    EXPECT_EQ(told->caption, "Keyrunner");
    EXPECT_EQ(MessageBoxesOf(id).size(), 1u);
    ASSERT_TRUE(AnswerAndWait(*told, IDOK));
    EXPECT_TRUE(keyrunner.window.ListLines().empty());
    EXPECT_TRUE(ReadFileBytes(KeySetPath()) == file) << "the start changed the file";

    const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    const auto kept = WaitForMessageBox(id, "原KeySet.ini太大，不是热键设置文件，已另存为KeySet.ini.bak。");
    ASSERT_TRUE(kept) << "the save did not say where the old file went";
    ASSERT_TRUE(AnswerAndWait(*kept, IDOK));
    EXPECT_TRUE(ReadFileBytes(m_directory.File("KeySet.ini.bak")) == file) << "the old file is not kept whole";
    EXPECT_EQ(ReadFileBytes(KeySetPath()), CrLfLines({"[Count]", "KeySetCount=0"}));
    EXPECT_TRUE(keyrunner.process.IsRunning());
}

}  // namespace
}  // namespace e2e
