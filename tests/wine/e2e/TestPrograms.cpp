/*
 * Holds the paths of the programs under test and plants copies of the test library. The two paths
 * an option can replace are kept as the build or the command line gave them and take their Windows
 * form at each request, so an option read late would miss the requests before it. Planting copies
 * one library under chosen names; whether a copy was loaded is told later by the file it leaves
 * beside itself.
 */
#include "TestPrograms.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/WindowsApi.h"
#include "tests/wine/support/Files.h"

namespace e2e {

namespace {

std::string g_keyrunnerExe = KEYRUNNER_EXE;
std::string g_markerExe = KEYRUNNER_E2E_MARKER_EXE;

bool TakeOption(const char* argument, const char* prefix, std::string& value) {
    const size_t length = std::strlen(prefix);
    if (std::strncmp(argument, prefix, length) != 0) return false;
    // What follows the prefix is taken as it stands: "--marker=C:/m.exe" gives "C:/m.exe", and
    // "--marker=" alone gives an empty path.
    value = argument + length;
    return true;
}

}  // namespace

std::string WindowsPathOf(const std::string& buildPath) {
    std::string path = buildPath;
    // The test looks for '/', so it has to come before the slashes are turned. An empty path stays
    // empty.
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

void ReadProgramOptions(int& argc, char** argv) {
    // Starts at 1 to keep the program's name. With {test, --marker=X, --other} the last argument
    // moves down to argv[1] and argc becomes 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (TakeOption(argv[i], "--keyrunner=", g_keyrunnerExe)) continue;
        if (TakeOption(argv[i], "--marker=", g_markerExe)) continue;
        argv[kept++] = argv[i];
    }
    argc = kept;
}

std::string KeyrunnerExe() { return WindowsPathOf(g_keyrunnerExe); }
std::string MarkerExe() { return WindowsPathOf(g_markerExe); }
std::string WindowProgramExe() { return WindowsPathOf(KEYRUNNER_E2E_WINDOW_PROGRAM_EXE); }
std::string PlantedLibrary() { return WindowsPathOf(KEYRUNNER_E2E_PLANTED_LIBRARY); }

bool PlantLibrary(const std::string& folder, const std::string& name) {
    return CopyFileA(PlantedLibrary().c_str(), (folder + "\\" + name).c_str(), FALSE) != FALSE;
}

bool PlantedLibraryWasLoaded(const std::string& folder, const std::string& name) {
    return FileExists(folder + "\\" + name + ".loaded");
}

::testing::AssertionResult PlantLibraries(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!PlantLibrary(folder, name)) return ::testing::AssertionFailure() << "cannot plant " << name;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult NoPlantedLibraryWasLoaded(const std::string& folder,
                                                     const std::vector<std::string>& names) {
    // Goes through all the names before failing, where PlantLibraries stops at the first.
    std::string loaded;
    for (const std::string& name : names) {
        if (PlantedLibraryWasLoaded(folder, name)) loaded += " " + name;
    }
    if (loaded.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "loaded:" << loaded;
}

}  // namespace e2e
