// A held key opens its file once: Wine posts WM_HOTKEY for every auto-repeat key-down
// although the key is registered with MOD_NOREPEAT, so the program checks for the release.
#include "platform/win32/WindowsApi.h"

#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "OtherProgram.h"
#include "tests/wine/support/UserInput.h"

namespace e2e {
namespace {

class HeldKeyTest : public KeyrunnerTest {};

TEST_F(HeldKeyTest, FortyKeyDownsWithoutAKeyUpOpenTheFileOnce) {
    const std::string held = InstallMarker("held.exe");
    const std::string other = InstallMarker("other.exe");
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), KeySetOf({{"F5", held, "held.exe"},
                                                       {"F6", other, "other.exe"}})));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    OtherProgram front;
    ASSERT_TRUE(front.Activate());

    HoldKey(VK_CONTROL);
    for (int repeat = 0; repeat < 40; ++repeat) HoldKey(VK_F5);   // auto-repeat: no key-up
    // Ctrl+F6 comes after every F5 notification in Keyrunner's queue: once its file has
    // opened, all forty have been handled.
    PressKey(VK_F6, {VK_CONTROL});
    ASSERT_TRUE(WaitForRuns(other, 1)) << "Ctrl+F6 did nothing while F5 was held";
    ASSERT_TRUE(WaitForRuns(held, 1)) << "Ctrl+F5 did nothing";
    Sleep(3000);   // lets the programs started by extra opens, if any, leave their marks
    EXPECT_EQ(RunsOf(held), 1u) << "a held key opened its file more than once";

    ReleaseKey(VK_F5);
    ReleaseKey(VK_CONTROL);
    Sleep(500);    // the release is seen by a look every few tens of milliseconds
    front.Activate();
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(held, 2)) << "a new press after the release did not open again";
    Sleep(1000);
    EXPECT_EQ(RunsOf(held), 2u);
    EXPECT_EQ(RunsOf(other), 1u);
}

}  // namespace
}  // namespace e2e
