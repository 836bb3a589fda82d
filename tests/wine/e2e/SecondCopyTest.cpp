// Two copies at once: the window system lets only one hold a combination, and the second
// copy's Add says so and changes nothing.
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class SecondCopyTest : public KeyrunnerTest {};

TEST_F(SecondCopyTest, RefusesToAddAKeyTheFirstCopyHolds) {
    const std::string marker = SaveOneMarkerBinding("F5");
    RunningKeyrunner& first = StartKeyrunner();
    ASSERT_TRUE(first.window) << "no main window of the first copy";
    ASSERT_EQ(first.window.ListLines().size(), 1u);

    TemporaryFolder elsewhere;
    RunningKeyrunner& second = StartKeyrunner(elsewhere.path());
    ASSERT_TRUE(second.window) << "no main window of the second copy";
    const DWORD id = second.process.id();

    ASSERT_TRUE(ChooseProgram(id, second.window, marker));
    ASSERT_TRUE(PressKeyInKeyBox(second.window, VK_F5, "F5"));
    const auto refused = PressAndWaitForBox(id, second.window, IDC_BTN_ADD,
                                            "对不起，热键设置错误，可能重复了，请重新设置！");
    ASSERT_TRUE(refused) << "no refusal for a key the first copy holds";
    EXPECT_EQ(refused->caption, "Keyrunner");
    EXPECT_EQ(refused->owner, second.window.handle());
    ASSERT_TRUE(AnswerAndWait(*refused, IDOK));
    EXPECT_TRUE(second.window.ListLines().empty());
    EXPECT_EQ(second.window.ControlText(IDC_EDIT_PATH), marker);
    EXPECT_EQ(second.window.ControlText(IDC_EDIT_HOTKEY), "F5");

    // Another key is free, and takes the identifier the refused Add did not use.
    ASSERT_TRUE(PressKeyInKeyBox(second.window, VK_F6, "F6"));
    const auto added = PressAndWaitForBox(id, second.window, IDC_BTN_ADD, "热键设置成功！");
    ASSERT_TRUE(added) << "a free key was refused too";
    ASSERT_TRUE(AnswerAndWait(*added, IDOK));
    EXPECT_EQ(second.window.ListLines(),
              std::vector<std::string>{"文件：marker.exe   热键：F6"});

    const auto saved = PressAndWaitForBox(id, second.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    EXPECT_EQ(ReadFileBytes(elsewhere.File("KeySet.ini")),
              OneBindingKeySet("F6", marker, "marker.exe"));
}

}  // namespace
}  // namespace e2e
