#pragma once
// The frame of every install check: it starts and ends with no Keyrunner installed for
// the user, installs through the real installer, and starts the installed program as the
// user does, through its shortcut.

#include <deque>
#include <set>
#include <string>

#include "Installation.h"
#include "KeyrunnerFixture.h"
#include "MainWindow.h"
#include "ProgramProcess.h"

namespace install {

// The installed program, running, and its main window once it showed.
struct InstalledKeyrunner {
    ProgramProcess process;
    e2e::MainWindow window;
};

class InstallTest : public e2e::KeyrunnerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs silently into the folder (the default one when empty); success when the
    // installer ended with status 0. The folder is tidied away after the test.
    ::testing::AssertionResult Install(const std::string& setupExe,
                                       const std::string& folder = "",
                                       const std::string& arguments = "");
    // Writes a key set into the folder that binds `keyName` (identifier 1000) to a
    // marker program in the test's own directory; the marker's path.
    std::string BindMarkerIn(const std::string& folder, const std::string& keyName);
    // Opens the shortcut as a double-click does and waits for the main window; check
    // `window` before using it.
    InstalledKeyrunner& StartFromShortcut(const std::string& link);
    // Takes over a process of the program that something else started, waits for its
    // main window, and ends it after the test.
    InstalledKeyrunner& Adopt(ProgramProcess process);
    // Tidies the folder away after the test, as an installation there.
    void WillInstallInto(const std::string& folder) { m_folders.insert(folder); }

private:
    std::set<std::string> m_folders;
    std::deque<InstalledKeyrunner> m_started;
};

// Success when the shortcut starts the installed program, with no arguments, in the
// install folder, where its KeySet.ini is.
::testing::AssertionResult StartsKeyrunnerIn(const std::string& link, const std::string& folder);

// Success when the folder's Keyrunner.exe is, byte for byte, the program the build made.
::testing::AssertionResult HoldsTheBuiltProgram(const std::string& folder);

// The list line of a binding of the marker program, as OneBindingKeySet writes it.
std::string MarkerLine(const std::string& keyName);

}  // namespace install
