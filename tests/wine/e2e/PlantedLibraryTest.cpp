// A portable program often lies in Downloads, where a web page can drop a DLL beside it.
// Keyrunner loads none: a copy of it lies in a folder with a planted library under every
// name that the loader trace shows its process asking for by name while it goes through
// everything it does (start, a screen reader's question, about box, open-file dialog, Add,
// a hotkey opening its file, Save, the logon entry, end):
//   WINEDEBUG=+loaddll wine keyrunner_e2e_tests.exe --gtest_filter='PlantedLibraryTest.*'
// with kLibraryNames emptied, then the base names of the "Loaded" lines of Keyrunner's
// process. A planted library leaves "<name>.loaded" when a loader takes it, and the
// process must hold no module from the folder but Keyrunner.exe itself.
#include "KeyrunnerFixture.h"

#include <cstddef>
#include <string>
#include <vector>

#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "ProcessModules.h"
#include "Registry.h"
#include "TestPrograms.h"
#include "UserActions.h"
#include "tests/wine/support/AccessibleObject.h"
#include "tests/wine/support/UserInput.h"
#include "ui/resource.h"

namespace e2e {
namespace {

const std::vector<std::string> kLibraryNames = {
    "advapi32.dll", "combase.dll",  "comctl32.dll",  "comdlg32.dll", "compstui.dll",
    "gdi32.dll",    "imm32.dll",    "kernel32.dll",  "kernelbase.dll", "msimg32.dll",
    "msvcrt.dll",   "ole32.dll",    "oleacc.dll",    "oleaut32.dll", "rpcrt4.dll",
    "sechost.dll",  "shcore.dll",   "shell32.dll",   "shlwapi.dll",  "ucrtbase.dll",
    "user32.dll",   "uxtheme.dll",  "version.dll",   "win32u.dll",   "winex11.drv",
    "winspool.drv", "zlib1.dll",
};

// The headers of an image file's bytes; null when the bytes are too short to hold them.
const IMAGE_NT_HEADERS32* NtHeadersOf(const std::string& image) {
    if (image.size() < sizeof(IMAGE_DOS_HEADER)) return nullptr;
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
    if (dos->e_lfanew <= 0 || image.size() < dos->e_lfanew + sizeof(IMAGE_NT_HEADERS32)) return nullptr;
    return reinterpret_cast<const IMAGE_NT_HEADERS32*>(image.data() + dos->e_lfanew);
}

// The size the planted library takes in memory, as its own file says.
DWORD PlantedImageSize() {
    const auto bytes = ReadFileBytes(PlantedLibrary());
    const IMAGE_NT_HEADERS32* nt = bytes ? NtHeadersOf(*bytes) : nullptr;
    return nt ? nt->OptionalHeader.SizeOfImage : 0;
}

class PlantedLibraryTest : public KeyrunnerTest {
protected:
    void SetUp() override {
        DeleteLogonEntries();
        m_downloads = m_directory.File("Downloads");
        ASSERT_TRUE(CreateDirectoryA(m_downloads.c_str(), nullptr));
        ASSERT_TRUE(CopyFileA(KeyrunnerExe().c_str(), (m_downloads + "\\Keyrunner.exe").c_str(), FALSE));
        ASSERT_TRUE(PlantLibraries(m_downloads, kLibraryNames));
    }
    void TearDown() override {
        KeyrunnerTest::TearDown();
        DeleteLogonEntries();
    }

    // Nothing planted was taken so far: no marker, and no module of the process is the
    // planted library. Wine's difference: for a name of its own core libraries that it
    // finds beside the program before the search is restricted (the static imports and
    // theirs), Wine takes its built-in library and names the module by the planted file's
    // path; the code is Wine's, which the size tells. Windows takes its known libraries.
    void ExpectNothingPlantedLoaded(DWORD processId, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(NoPlantedLibraryWasLoaded(m_downloads, kLibraryNames));
        const DWORD plantedSize = PlantedImageSize();
        ASSERT_NE(plantedSize, 0u);
        for (const LoadedModule& module : ModulesOf(processId)) {
            const std::string folder = module.path.substr(0, module.path.find_last_of('\\'));
            if (lstrcmpiA(folder.c_str(), m_downloads.c_str()) == 0) {
                EXPECT_NE(module.imageSize, plantedSize) << module.path << " is the planted library";
            }
        }
    }

    std::string m_downloads;
};

TEST_F(PlantedLibraryTest, NoLibraryBesideTheProgramIsLoadedInAnythingItDoes) {
    RunningKeyrunner& keyrunner = Track(AppProcess(m_downloads + "\\Keyrunner.exe", m_downloads));
    ASSERT_TRUE(keyrunner.window) << "no main window: a planted library stopped the start";
    const DWORD id = keyrunner.process.id();
    ASSERT_FALSE(ModulesOf(id).empty()) << "the modules of the process cannot be listed";
    ExpectNothingPlantedLoaded(id, "the start");

    {
        ComApartment com;
        const AccessibleObject keyBox = AccessibleObject::FromWindow(keyrunner.window.Control(IDC_EDIT_HOTKEY));
        ASSERT_TRUE(keyBox) << "no accessible object of the key box";
        EXPECT_EQ(keyBox.Name(), std::string("组合键"));
    }
    ExpectNothingPlantedLoaded(id, "a screen reader's question, which loads the accessibility library");

    keyrunner.window.SystemCommand(IDM_ABOUTBOX);
    const HWND about = WaitForAboutBox(id);
    ASSERT_TRUE(about) << "no about box";
    PostMessageA(about, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
    ExpectNothingPlantedLoaded(id, "the about box");

    const std::string marker = InstallMarker("marker.exe");
    ASSERT_TRUE(AddBinding(id, keyrunner.window, marker, VK_F5, "F5"));
    ExpectNothingPlantedLoaded(id, "the open-file dialog and Add");

    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    ASSERT_TRUE(WaitForRuns(marker, 1)) << "the hotkey did not open its file";
    ExpectNothingPlantedLoaded(id, "a hotkey opening its file");

    const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    const auto entered = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_AUTORUN, "恭喜你,添加成功");
    ASSERT_TRUE(entered);
    ASSERT_TRUE(AnswerAndWait(*entered, IDOK));
    ExpectNothingPlantedLoaded(id, "Save and the logon entry");

    keyrunner.window.SystemCommand(SC_CLOSE);
    ASSERT_TRUE(keyrunner.process.WaitForExit());
    ExpectNothingPlantedLoaded(id, "the end");
}

// The load configuration, where the linker wrote one, asks the loader of Windows 10 (1607
// and later) to take the static imports' own imports from System32 only
// (DependentLoadFlags). lld writes it, as the clang build has it; GNU ld 2.40 writes no
// load configuration. Wine 8 does not read the flags: a program of its own with them still
// had Wine load a DLL beside it for a static import.
TEST(LoadConfiguration, WhereThereIsOneItKeepsTheStaticImportsImportsToSystem32) {
    const auto image = ReadFileBytes(KeyrunnerExe());
    ASSERT_TRUE(image);
    const IMAGE_NT_HEADERS32* nt = NtHeadersOf(*image);
    ASSERT_NE(nt, nullptr) << "Keyrunner.exe is too short for its headers";
    const IMAGE_DATA_DIRECTORY entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG];
    if (entry.VirtualAddress == 0) GTEST_SKIP() << "the linker wrote no load configuration";
    const auto* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        if (entry.VirtualAddress < section->VirtualAddress ||
            entry.VirtualAddress >= section->VirtualAddress + section->Misc.VirtualSize)
            continue;
        const std::size_t offset = entry.VirtualAddress - section->VirtualAddress + section->PointerToRawData;
        ASSERT_GE(image->size(), offset + sizeof(IMAGE_LOAD_CONFIG_DIRECTORY32));
        const auto* configuration = reinterpret_cast<const IMAGE_LOAD_CONFIG_DIRECTORY32*>(image->data() + offset);
        EXPECT_GE(configuration->Size, offsetof(IMAGE_LOAD_CONFIG_DIRECTORY32, EditList));
        EXPECT_EQ(configuration->Reserved1, LOAD_LIBRARY_SEARCH_SYSTEM32) << "DependentLoadFlags";
        EXPECT_EQ(configuration->SEHandlerTable, 0u);
        return;
    }
    ADD_FAILURE() << "the load configuration lies in no section";
}

}  // namespace
}  // namespace e2e
