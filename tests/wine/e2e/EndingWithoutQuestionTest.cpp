// Escape, Alt+F4 and the system menu's Close end the program at once: no question, and
// the key set file as it was, even with a binding added and not saved. (Whether the icon
// was removed cannot be seen here: Wine drops the icons of an ended program itself.)
#include "KeyrunnerFixture.h"
#include "KeySetFiles.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

enum class Ending { EscapeInKeyBox, AltF4, SystemMenuClose };
struct EndingCase {
    const char* name;
    Ending ending;
};

class EndingWithoutQuestionTest : public KeyrunnerTest,
                                  public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingWithoutQuestionTest, EndsAtOnceAndLeavesTheFileUntouched) {
    const std::string editor = InstallMarker("editor.exe");
    // A line the program does not use, and no final newline: nothing may touch them.
    const std::string keySet =
        OneBindingKeySet("F5", editor, "editor.exe") + "[Other]\r\nkeep = as it is";
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), keySet));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    HWND window = keyrunner.window.handle();
    const DWORD id = keyrunner.process.id();

    ASSERT_TRUE(AddBinding(id, keyrunner.window, editor, VK_F6, "F6"));
    ASSERT_EQ(keyrunner.window.ListLines().size(), 2u);

    switch (GetParam().ending) {
    case Ending::EscapeInKeyBox:
        ASSERT_TRUE(PressKeyInKeyBox(keyrunner.window, VK_F3, "F3"));
        PressKey(VK_ESCAPE);
        break;
    case Ending::AltF4:
        ASSERT_TRUE(BringToFront(window));
        PressKey(VK_F4, {VK_MENU});
        break;
    case Ending::SystemMenuClose:
        keyrunner.window.SystemCommand(SC_CLOSE);
        break;
    }
    ASSERT_TRUE(keyrunner.process.WaitForExit())
        << "still running; boxes open: " << MessageBoxesOf(id).size();
    EXPECT_EQ(ReadFileBytes(KeySetPath()), keySet);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingWithoutQuestionTest,
                         ::testing::Values(EndingCase{"Escape", Ending::EscapeInKeyBox},
                                           EndingCase{"AltF4", Ending::AltF4},
                                           EndingCase{"SystemMenuClose", Ending::SystemMenuClose}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
