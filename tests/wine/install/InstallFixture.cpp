/*
 * Surrounds each install check with a test for earlier installations and a removal of its own.
 * Folders are noted before the installer runs and processes are kept once adopted, so TearDown can
 * deal with them even when a check failed halfway. A test installs first, then writes the key set,
 * then starts the program, which loads that file from its folder.
 */
#include "InstallFixture.h"

#include <stdexcept>

#include "KeySetFiles.h"
#include "ShellLink.h"
#include "ShellOpen.h"
#include "TestPrograms.h"
#include "TrayArea.h"
#include "UserFolders.h"
#include "UserRegistry.h"
#include "ui/resource.h"

namespace install {

std::string MarkerLine(const std::string& keyName) {
    return "文件：marker.exe   热键：" + keyName;
}

::testing::AssertionResult StartsKeyrunnerIn(const std::string& link, const std::string& folder) {
    const auto target = ReadShortcut(link);
    if (!target) return ::testing::AssertionFailure() << "no readable shortcut " << link;
    const std::string program = folder + "\\Keyrunner.exe";
    if (target->path != program || target->workingDirectory != folder ||
        !target->arguments.empty()) {
        return ::testing::AssertionFailure()
               << link << " starts \"" << target->path << "\" with \"" << target->arguments
               << "\" in \"" << target->workingDirectory << "\", not " << program << " in "
               << folder;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult HoldsTheBuiltProgram(const std::string& folder) {
    const std::string program = folder + "\\Keyrunner.exe";
    const auto installed = ReadFileBytes(program);
    // A missing file fails here, before the comparison, where two unreadable files could count as
    // equal.
    if (!installed) return ::testing::AssertionFailure() << "no " << program;
    if (installed != ReadFileBytes(e2e::KeyrunnerExe())) {
        return ::testing::AssertionFailure() << program << " is not " << e2e::KeyrunnerExe();
    }
    return ::testing::AssertionSuccess() << program << " is " << e2e::KeyrunnerExe();
}

// When a check here fails, GoogleTest skips the test body but still runs TearDown, which removes
// the default installation, so that leftovers do not fail the following tests too.
void InstallTest::SetUp() {
    KeyrunnerTest::SetUp();
    // A check that finds an installation already there would prove nothing.
    ASSERT_FALSE(UserKeyExists(kUninstallKey)) << "an uninstall entry is there before the test";
    ASSERT_FALSE(FolderExists(DefaultInstallFolder())) << DefaultInstallFolder() << " exists";
    ASSERT_FALSE(FileExists(StartMenuShortcut())) << StartMenuShortcut() << " exists";
    ASSERT_FALSE(FileExists(DesktopShortcut())) << DesktopShortcut() << " exists";
}

// Processes end before their folders are removed, because Windows does not delete the file of a
// running program.
void InstallTest::TearDown() {
    for (InstalledKeyrunner& started : m_started) {
        if (!started.process.IsRunning()) continue;
        // Ended by force, the program cannot take its icon away; do it for it.
        if (started.window) e2e::RemoveTrayIcon(started.window.handle(), IDI_TRAY);
        started.process.Terminate();
    }
    m_started.clear();
    // Added even when the test installed nothing there, so RemoveInstallation runs at least once;
    // it also takes away the shortcuts and the uninstall entry.
    m_folders.insert(DefaultInstallFolder());
    for (const std::string& folder : m_folders) RemoveInstallation(folder);
    KeyrunnerTest::TearDown();
}

::testing::AssertionResult InstallTest::Install(const std::string& setupExe,
                                                const std::string& folder,
                                                const std::string& arguments) {
    std::string allArguments = arguments;
    if (!folder.empty()) {
        WillInstallInto(folder);
        // The installer takes the rest of the line as the folder, spaces and all.
        allArguments += (allArguments.empty() ? "/D=" : " /D=") + folder;
    }
    const auto status = InstallSilently(setupExe, allArguments);
    if (!status) return ::testing::AssertionFailure() << setupExe << " did not run to the end";
    if (*status != 0) {
        return ::testing::AssertionFailure() << setupExe << " " << allArguments
                                             << " ended with status " << *status;
    }
    return ::testing::AssertionSuccess();
}

std::string InstallTest::BindMarkerIn(const std::string& folder, const std::string& keyName) {
    const std::string marker = InstallMarker("marker.exe");
    const std::string keySet = folder + "\\KeySet.ini";
    // ASSERT_TRUE would not compile in a function that returns a string, so the failure is
    // recorded and the test goes on.
    if (!WriteFileBytes(keySet, e2e::OneBindingKeySet(keyName, marker, "marker.exe")))
        ADD_FAILURE() << "cannot write " << keySet;
    return marker;
}

InstalledKeyrunner& InstallTest::StartFromShortcut(const std::string& link) {
    const auto target = ReadShortcut(link);
    // Without a target there is no InstalledKeyrunner to refer to, so this throws, which
    // GoogleTest by default reports as a failure of the test.
    if (!target) throw std::runtime_error("cannot read the shortcut " + link);
    return Adopt(OpenThroughShell(link, target->path));
}

InstalledKeyrunner& InstallTest::Adopt(ProgramProcess process) {
    // Read before the move below: braces are evaluated left to right, so process.id() there would
    // ask an object already moved from.
    const DWORD id = process.id();
    // A deque keeps references to its elements valid when more are added at the end, so earlier
    // results of Adopt hold until TearDown clears it.
    m_started.push_back(InstalledKeyrunner{std::move(process), e2e::MainWindow::WaitFor(id)});
    return m_started.back();
}

}  // namespace install
