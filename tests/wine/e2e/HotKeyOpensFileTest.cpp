// A key set saved earlier is registered at start: Ctrl plus the saved key, pressed while
// another program is in front, opens the bound file through the shell.
#include "KeyrunnerFixture.h"
#include "OtherProgram.h"
#include "tests/wine/support/UserInput.h"

namespace e2e {
namespace {

class HotKeyOpensFileTest : public KeyrunnerTest {};

TEST_F(HotKeyOpensFileTest, CtrlF5OpensTheProgramBoundToF5) {
    const std::string marker = SaveOneMarkerBinding("F5");
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    EXPECT_EQ(keyrunner.window.ListLines(),
              std::vector<std::string>{"文件：marker.exe   热键：F5"});
    EXPECT_EQ(RunsOf(marker), 0u);

    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "Ctrl+F5 did not start " << marker;
    EXPECT_TRUE(keyrunner.process.IsRunning());
}

}  // namespace
}  // namespace e2e
