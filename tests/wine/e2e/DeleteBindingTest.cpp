// Deleting a binding by a double-click on its line: asked first, and on Yes the line
// goes and the key set file is saved with what is left.
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class DeleteBindingTest : public KeyrunnerTest {};

TEST_F(DeleteBindingTest, NoKeepsTheLineAndYesDeletesItAndSaves) {
    const std::string keySet = CrLfLines({
        "[Count]", "KeySetCount=2",
        "[VK]", "VK_0=F2", "VK_1=F7",
        "[HotKey]", "F2=1000", "F7=1001",
        "[KeyName]", "F2=D:\\Tools\\editor.exe", "F7=C:\\Links\\记事本.lnk",
        "[KeyDesc]", "F2=文件：editor.exe   热键：F2", "F7=文件：记事本.lnk   热键：F7",
    });
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), keySet));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    ASSERT_EQ(keyrunner.window.ListLines().size(), 2u);

    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        ASSERT_TRUE(keyrunner.window.DoubleClickListLine(0));
        const auto question = WaitForMessageBox(id, "确定删除吗?");
        ASSERT_TRUE(question) << "a double-click on a line asked nothing";
        EXPECT_EQ(question->caption, "请确认！");
        ASSERT_TRUE(AnswerAndWait(*question, answer));
        if (answer == IDNO) {
            EXPECT_EQ(keyrunner.window.ListLines().size(), 2u);
            EXPECT_EQ(ReadFileBytes(KeySetPath()), keySet);
        }
    }
    const auto saved = WaitForMessageBox(id, "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "the deletion was not saved";
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    EXPECT_EQ(keyrunner.window.ListLines(),
              std::vector<std::string>{"文件：记事本.lnk   热键：F7"});
    // The count and position 0 change in place; the F2 lines stay, unread from now on.
    EXPECT_EQ(ReadFileBytes(KeySetPath()), CrLfLines({
        "[Count]", "KeySetCount=1",
        "[VK]", "VK_0=F7", "VK_1=F7",
        "[HotKey]", "F2=1000", "F7=1001",
        "[KeyName]", "F2=D:\\Tools\\editor.exe", "F7=C:\\Links\\记事本.lnk",
        "[KeyDesc]", "F2=文件：editor.exe   热键：F2", "F7=文件：记事本.lnk   热键：F7",
    }));
}

}  // namespace
}  // namespace e2e
