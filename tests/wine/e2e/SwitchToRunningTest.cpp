// A binding set to switch: the first press starts its program, the next ones bring the
// program's window to the front instead of starting another copy; a binding left at the
// default starts a copy at each press, as ever.
#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "OtherProgram.h"
#include "TestPrograms.h"
#include "WindowProgram.h"
#include "tests/wine/support/Shortcut.h"
#include "tests/wine/support/UserInput.h"

namespace e2e {
namespace {

constexpr const char* kSwitchF5 = "[IfRunning]\r\nF5=Switch\r\n";

class SwitchToRunningTest : public KeyrunnerTest {
protected:
    void TearDown() override {
        KeyrunnerTest::TearDown();
        if (!m_program.empty()) EndProcessesRunningFrom(m_program);
    }
    // A copy of the window program in the test's directory; its path.
    std::string InstallWindowProgram() {
        m_program = m_directory.File("window.exe");
        if (!CopyFileA(WindowProgramExe().c_str(), m_program.c_str(), FALSE))
            ADD_FAILURE() << "cannot copy " << WindowProgramExe() << " to " << m_program;
        return m_program;
    }
    // Ctrl plus the key, pressed while another program is in front. Keyrunner takes a press
    // of a key it holds as a repeat until it has seen the key's release, which it looks for
    // every few tens of milliseconds (as in HeldKeyTest): the press before has had that time.
    ::testing::AssertionResult PressInTheOtherProgram(WORD key) {
        Sleep(500);
        if (!m_other.Activate()) return ::testing::AssertionFailure() << "the other program is not in front";
        PressKey(key, {VK_CONTROL});
        return ::testing::AssertionSuccess();
    }
    // The key set: F5 opens the file (set to switch when `switches`), F6 the marker program.
    void SaveBindings(const std::string& file, bool switches) {
        m_marker = InstallMarker("marker.exe");
        const std::string keySet = KeySetOf({{"F5", file, file.substr(file.find_last_of('\\') + 1)},
                                             {"F6", m_marker, "marker.exe"}});
        ASSERT_TRUE(WriteFileBytes(KeySetPath(), switches ? keySet + kSwitchF5 : keySet));
    }

    std::string m_program;
    std::string m_marker;
    OtherProgram m_other;
};

TEST_F(SwitchToRunningTest, TheSecondPressBringsTheRunningProgramToTheFrontWithoutASecondCopy) {
    const std::string program = InstallWindowProgram();
    const std::string shortcut = m_directory.File("window.lnk");
    ASSERT_TRUE(CreateShortcut(shortcut, program));
    for (const std::string& bound : {program, shortcut}) {
        SCOPED_TRACE(bound);
        SaveBindings(bound, true);
        RunningKeyrunner& keyrunner = StartKeyrunner();
        ASSERT_TRUE(keyrunner.window) << "no main window";

        ASSERT_TRUE(PressInTheOtherProgram(VK_F5));
        ASSERT_TRUE(WaitForRuns(program, 1)) << "the first press did not start " << program;
        std::vector<DWORD> started;
        ASSERT_TRUE(WaitUntil([&] { return (started = ProcessesRunningFrom(program)).size() == 1; }));
        const HWND window = WaitForWindowProgram(started[0]);
        ASSERT_TRUE(window) << "the program shows no window";

        size_t markerRuns = 0;
        // Minimised the second time round: the press brings it back restored.
        for (const bool minimised : {false, true}) {
            SCOPED_TRACE(minimised ? "minimised" : "behind another window");
            if (minimised) {
                ShowWindow(window, SW_MINIMIZE);
                ASSERT_TRUE(WaitUntil([&] { return IsIconic(window) != FALSE; }));
            }
            ASSERT_TRUE(PressInTheOtherProgram(VK_F5));
            EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window && !IsIconic(window); }))
                << "the program's window is not in front, restored: " << InputStateOf(window);
            // Ctrl+F6 is handled after Ctrl+F5: whatever F5 started has started by the time the
            // marker program runs.
            ASSERT_TRUE(PressInTheOtherProgram(VK_F6));
            ASSERT_TRUE(WaitForRuns(m_marker, ++markerRuns));
            EXPECT_EQ(ProcessesRunningFrom(program), started) << "a second copy started";
            EXPECT_EQ(RunsOf(program), 1u);
        }
        keyrunner.window.SystemCommand(SC_CLOSE);
        ASSERT_TRUE(keyrunner.process.WaitForExit());
        EndProcessesRunningFrom(program);
        ASSERT_TRUE(DeleteFileA((program + ".ran").c_str()));
        ASSERT_TRUE(DeleteFileA((m_marker + ".ran").c_str()));
    }
}

TEST_F(SwitchToRunningTest, AtTheDefaultEachPressStartsAnotherCopy) {
    const std::string program = InstallWindowProgram();
    SaveBindings(program, false);
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    for (const size_t runs : {1u, 2u}) {
        ASSERT_TRUE(PressInTheOtherProgram(VK_F5));
        ASSERT_TRUE(WaitForRuns(program, runs)) << "press " << runs << " started no copy";
        EXPECT_TRUE(WaitUntil([&] { return ProcessesRunningFrom(program).size() == runs; }));
    }
}

// A document is opened by its program at each press, whatever runs: only a program (or a
// shortcut to one) is switched to.
TEST_F(SwitchToRunningTest, ADocumentSetToSwitchIsOpenedAtEachPress) {
    // The documents of a kind of our own open in the marker program, which leaves a line
    // beside itself each time.
    const std::string opener = InstallMarker("opener.exe");
    const std::string document = m_directory.File("notes.keyrunner-document");
    ASSERT_TRUE(WriteFileBytes(document, "a document"));
    struct DocumentKind {
        ~DocumentKind() {
            RegDeleteTreeA(HKEY_CLASSES_ROOT, ".keyrunner-document");
            RegDeleteTreeA(HKEY_CLASSES_ROOT, "Keyrunner.E2eDocument");
        }
    } kindGoesWithTheTest;
    HKEY kind = nullptr;
    ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, ".keyrunner-document", REG_SZ, "Keyrunner.E2eDocument", 0), ERROR_SUCCESS);
    const std::string command = "\"" + opener + "\" \"%1\"";
    ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, "Keyrunner.E2eDocument\\shell\\open\\command", &kind), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueA(kind, nullptr, REG_SZ, command.c_str(), 0), ERROR_SUCCESS);
    RegCloseKey(kind);

    SaveBindings(document, true);
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    for (const size_t runs : {1u, 2u}) {
        ASSERT_TRUE(PressInTheOtherProgram(VK_F5));
        EXPECT_TRUE(WaitForRuns(opener, runs)) << "press " << runs << " did not open the document";
    }
}

}  // namespace
}  // namespace e2e
