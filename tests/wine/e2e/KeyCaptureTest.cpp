// The key box takes function keys as the window system delivers them: F10 arrives as a
// system key, Shift does not change the name, Backspace empties the box.
#include "KeyrunnerFixture.h"
#include "UserActions.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class KeyCaptureTest : public KeyrunnerTest {};

TEST_F(KeyCaptureTest, KeysPressedInTheKeyBoxShowTheirNames) {
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const struct {
        WORD key;
        WORD modifier;   // 0: none
        const char* shown;
    } presses[] = {
        {VK_F10, 0, "F10"},
        {VK_F5, VK_SHIFT, "F5"},
        {VK_F12, 0, "F12"},
        {VK_BACK, 0, ""},
        {VK_F2, 0, "F2"},
    };
    ASSERT_TRUE(keyrunner.window.ClickControl(IDC_EDIT_HOTKEY));
    for (const auto& press : presses) {
        SCOPED_TRACE(press.shown);
        if (press.modifier) {
            PressKey(press.key, {press.modifier});
        } else {
            PressKey(press.key);
        }
        EXPECT_TRUE(WaitUntil([&] {
            return keyrunner.window.ControlText(IDC_EDIT_HOTKEY) == press.shown;
        }, 20000)) << "the key box shows \"" << keyrunner.window.ControlText(IDC_EDIT_HOTKEY)
                   << "\"";
    }
}

}  // namespace
}  // namespace e2e
