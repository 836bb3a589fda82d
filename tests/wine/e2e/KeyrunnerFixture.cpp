/*
 * Runs copies of Keyrunner for a test and counts what their hotkeys opened. StartKeyrunner
 * launches a process and passes it to Track, which waits for the window and stores both in
 * m_running; TearDown later ends whatever still runs. Markers report through a file beside them,
 * which RunsOf reads and WaitForRuns polls.
 */
#include "KeyrunnerFixture.h"

#include "KeySetFiles.h"
#include "TestPrograms.h"
#include "TrayArea.h"
#include "tests/wine/support/Polling.h"
#include "ui/resource.h"

namespace e2e {

std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void KeyrunnerTest::TearDown() {
    for (RunningKeyrunner& running : m_running) {
        if (!running.process.IsRunning()) continue;
        // Ended by force, the program cannot take its icon away; do it for it, so that the
        // next test finds the tray as a fresh desktop has it.
        if (running.window) RemoveTrayIcon(running.window.handle(), IDI_TRAY);
        running.process.Terminate();
    }
    m_running.clear();
}

RunningKeyrunner& KeyrunnerTest::StartKeyrunner(const std::string& directory,
                                                const std::string& arguments) {
    return Track(AppProcess(KeyrunnerExe(), directory.empty() ? m_directory.path() : directory,
                            arguments));
}

RunningKeyrunner& KeyrunnerTest::Track(AppProcess process) {
    // Taken before process is moved from in the next statement.
    const DWORD id = process.id();
    // push_back on a deque leaves references to earlier elements valid, so a test can keep the
    // first program while starting a second.
    m_running.push_back(RunningKeyrunner{std::move(process), MainWindow::WaitFor(id)});
    return m_running.back();
}

std::string KeyrunnerTest::InstallMarker(const std::string& name) {
    const std::string path = m_directory.File(name);
    if (!CopyFileA(MarkerExe().c_str(), path.c_str(), FALSE)) {
        ADD_FAILURE() << "cannot copy " << MarkerExe() << " to " << path;
    }
    return path;
}

std::string KeyrunnerTest::SaveOneMarkerBinding(const std::string& keyName) {
    const std::string marker = InstallMarker("marker.exe");
    if (!WriteFileBytes(KeySetPath(), OneBindingKeySet(keyName, marker, "marker.exe")))
        ADD_FAILURE() << "cannot write " << KeySetPath();
    return marker;
}

size_t KeyrunnerTest::RunsOf(const std::string& markerPath) {
    const auto text = ReadFileBytes(markerPath + ".ran");
    // A marker that has not run yet has no file, which counts as zero runs.
    if (!text) return 0;
    size_t runs = 0;
    for (size_t at = text->find("ran\r\n"); at != std::string::npos;
         at = text->find("ran\r\n", at + 1)) {
        ++runs;
    }
    return runs;
}

bool KeyrunnerTest::WaitForRuns(const std::string& markerPath, size_t runs) {
    // A surplus run also ends the wait, so a test that allows no extra opens must compare RunsOf
    // afterwards.
    return WaitUntil([&] { return RunsOf(markerPath) >= runs; });
}

}  // namespace e2e
