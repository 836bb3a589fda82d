#pragma once
// The frame of every end-to-end test: a fresh working directory, copies of Keyrunner.exe
// started in it as a user would, and the tidying up that leaves no copy running and no
// icon behind.

#include <gtest/gtest.h>

#include "platform/win32/WindowsApi.h"

#include <deque>
#include <initializer_list>
#include <string>

#include "AppProcess.h"
#include "MainWindow.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/TemporaryFolder.h"

namespace e2e {

// Text of a file whose lines end in CR LF, the last one too.
std::string CrLfLines(std::initializer_list<std::string> lines);

struct RunningKeyrunner {
    AppProcess process;
    MainWindow window;
};

class KeyrunnerTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Starts Keyrunner.exe in the directory (the test's own by default) and waits for its
    // main window; check `window` before using it.
    RunningKeyrunner& StartKeyrunner(const std::string& directory = "",
                                     const std::string& arguments = "");
    // A process started otherwise (a copy of the program elsewhere, a logon entry's command
    // line): waits for its main window and ends it with the test.
    RunningKeyrunner& Track(AppProcess process);
    // A copy of the marker program under that name in the test's directory; its path.
    std::string InstallMarker(const std::string& name);
    // A saved key set that binds `keyName` (identifier 1000) to a marker program called
    // marker.exe; the marker's path.
    std::string SaveOneMarkerBinding(const std::string& keyName);
    // Lines the marker program wrote: how often the program at that path ran.
    static size_t RunsOf(const std::string& markerPath);
    static bool WaitForRuns(const std::string& markerPath, size_t runs);

    std::string KeySetPath() const { return m_directory.File("KeySet.ini"); }

    TemporaryFolder m_directory;

private:
    std::deque<RunningKeyrunner> m_running;
};

}  // namespace e2e
