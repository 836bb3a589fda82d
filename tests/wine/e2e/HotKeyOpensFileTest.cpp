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

// A key set edited by hand: notes after headers (one with brackets), commented-out lines,
// a header that lost its ]. The binding is read as Windows reads the file.
TEST_F(HotKeyOpensFileTest, AHandEditedKeySetOpensTheBoundFile) {
    const std::string marker = InstallMarker("marker.exe");
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), CrLfLines({
        "; bindings, edited by hand",
        "[Count] ; how many", "KeySetCount=1",
        "[VK] ; [Ctrl]+key", "; VK_0=F9", "VK_0=F5",
        "[HotKey", "F5=1000",
        "[KeyName] ; paths [edit with care]", ";F5=C:\\old.exe", "F5=" + marker,
        "[KeyDesc]", "F5=文件：marker.exe   热键：F5",
    })));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    EXPECT_EQ(keyrunner.window.ListLines(),
              std::vector<std::string>{"文件：marker.exe   热键：F5"});

    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "Ctrl+F5 did not start " << marker;
}

}  // namespace
}  // namespace e2e
