#pragma once
// Where the programs under test are: Keyrunner.exe and the marker program, as the build
// recorded them (a Unix path is seen through Wine's Z: drive), unless the command line of
// the test program names them with --keyrunner=PATH or --marker=PATH.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {

// Takes the two options out of the arguments; call before anything asks for a path.
void ReadProgramOptions(int& argc, char** argv);

// The Windows form of a path the build gave: "/a/b" is "Z:\a\b", "C:/a" is "C:\a".
std::string WindowsPathOf(const std::string& buildPath);

std::string KeyrunnerExe();
std::string MarkerExe();
// The window program (WindowProgramMain.cpp): a window that stays until it is closed.
std::string WindowProgramExe();
// The library that leaves "<its path>.loaded" when a loader takes it (PlantedLibraryMain.cpp).
std::string PlantedLibrary();
// A copy of it in the folder under that file name; false when it could not be made.
bool PlantLibrary(const std::string& folder, const std::string& name);
// Whether a loader took the copy planted in the folder under that name.
bool PlantedLibraryWasLoaded(const std::string& folder, const std::string& name);
// A copy under each of the names; fails at the first that could not be made.
::testing::AssertionResult PlantLibraries(const std::string& folder, const std::vector<std::string>& names);
// Fails naming each copy planted under the names that a loader took.
::testing::AssertionResult NoPlantedLibraryWasLoaded(const std::string& folder,
                                                     const std::vector<std::string>& names);

}  // namespace e2e
