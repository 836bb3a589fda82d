// The key set stays in the folder the program started in: choosing a program in another
// folder through the real file dialog does not carry the next save there.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "TestPrograms.h"
#include "UserActions.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class KeySetPlaceTest : public KeyrunnerTest {};

TEST_F(KeySetPlaceTest, AProgramChosenElsewhereIsSavedInTheStartFolderAndLoadedNextTime) {
    TemporaryFolder elsewhere;
    const std::string marker = elsewhere.File("marker.exe");
    ASSERT_TRUE(CopyFileA(MarkerExe().c_str(), marker.c_str(), FALSE));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    ASSERT_TRUE(AddBinding(id, keyrunner.window, marker, VK_F6, "F6", nullptr,
                           ChosenBy::NameInItsFolder));
    const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));

    EXPECT_EQ(ReadFileBytes(KeySetPath()), OneBindingKeySet("F6", marker, "marker.exe"));
    EXPECT_FALSE(FileExists(elsewhere.File("KeySet.ini")))
        << "the save went to the folder of the chosen program";

    keyrunner.window.SystemCommand(SC_CLOSE);
    ASSERT_TRUE(keyrunner.process.WaitForExit());
    RunningKeyrunner& next = StartKeyrunner();
    ASSERT_TRUE(next.window) << "no main window at the next start";
    EXPECT_EQ(next.window.ListLines(), std::vector<std::string>{"文件：marker.exe   热键：F6"});
}

}  // namespace
}  // namespace e2e
