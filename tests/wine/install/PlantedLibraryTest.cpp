// The setup program lies in Downloads, where a web page can drop a DLL beside it, and the
// uninstaller in the install folder: neither loads a library planted beside it. Planted
// under every name the loader trace shows their processes asking for by name:
//   WINEDEBUG=+loaddll wine Keyrunner-…-setup.exe /S, and uninstall.exe /S
// (the base names of the "Loaded" lines of each). NSIS 3 restricts the search itself
// (SetDefaultDllDirectories) and loads the libraries it needs from System32 by their full
// paths; its static imports are known libraries of Windows.
//
// Wine's difference: Wine resolves the static imports' own imports from the program's
// folder before any of its code runs, and takes a planted shcore.dll (shell32 → shlwapi →
// shcore) over its own; the planted library refuses, and the program does not start. No
// line of the installer script can change the stub's imports: that name is left out of the
// planting and held to Wine's result on its own. On Windows shcore, shlwapi and shell32 are
// known libraries, which the loader takes from System32 whatever lies beside the program.
#include "tests/wine/support/Files.h"
#include "InstallFixture.h"
#include "PackageUnderTest.h"
#include "TestPrograms.h"
#include "UserFolders.h"

#include <string>
#include <vector>

namespace install {
namespace {

const std::vector<std::string> kLibraryNames = {
    "advapi32.dll", "apphelp.dll",  "combase.dll",  "comctl32.dll",   "dwmapi.dll",
    "gdi32.dll",    "imm32.dll",    "kernel32.dll", "kernelbase.dll", "msvcrt.dll",
    "ole32.dll",    "oleacc.dll",   "oleaut32.dll", "propsys.dll",    "rpcrt4.dll",
    "sechost.dll",  "setupapi.dll", "shell32.dll",  "shfolder.dll",   "shlwapi.dll",
    "ucrtbase.dll", "user32.dll",   "userenv.dll",  "uxtheme.dll",    "version.dll",
    "win32u.dll",   "winex11.drv",  "zlib1.dll",
};
constexpr const char* kWinesDifference = "shcore.dll";

class PlantedLibraryTest : public InstallTest {
protected:
    // A copy of the setup program in a folder of its own.
    std::string SetupIn(const std::string& folder) {
        if (!CreateDirectoryA(folder.c_str(), nullptr)) ADD_FAILURE() << "cannot make " << folder;
        const std::string setup = folder + "\\Keyrunner-setup.exe";
        if (!CopyFileA(SetupExe().c_str(), setup.c_str(), FALSE)) ADD_FAILURE() << "cannot copy the setup";
        return setup;
    }
};

TEST_F(PlantedLibraryTest, NeitherTheSetupNorTheUninstallerLoadsALibraryBesideIt) {
    const std::string downloads = m_directory.File("Downloads");
    const std::string setup = SetupIn(downloads);
    ASSERT_TRUE(e2e::PlantLibraries(downloads, kLibraryNames));
    ASSERT_TRUE(Install(setup)) << "a planted library stopped the setup";
    EXPECT_TRUE(e2e::NoPlantedLibraryWasLoaded(downloads, kLibraryNames));
    const std::string folder = DefaultInstallFolder();
    EXPECT_TRUE(HoldsTheBuiltProgram(folder));

    ASSERT_TRUE(e2e::PlantLibraries(folder, kLibraryNames));
    ASSERT_TRUE(UninstallQuietly());
    EXPECT_TRUE(e2e::NoPlantedLibraryWasLoaded(folder, kLibraryNames));
    EXPECT_FALSE(FileExists(folder + "\\uninstall.exe")) << "a planted library stopped the uninstaller";
    EXPECT_FALSE(FileExists(folder + "\\Keyrunner.exe"));
}

// Wine's difference, held to Wine's result: see the top of the file.
TEST_F(PlantedLibraryTest, UnderWineAPlantedShcoreIsTakenThroughTheSetupsStaticImports) {
    const std::string downloads = m_directory.File("Downloads");
    const std::string setup = SetupIn(downloads);
    ASSERT_TRUE(e2e::PlantLibrary(downloads, kWinesDifference));
    EXPECT_FALSE(Install(setup));
    EXPECT_TRUE(e2e::PlantedLibraryWasLoaded(downloads, kWinesDifference));
}

}  // namespace
}  // namespace install
