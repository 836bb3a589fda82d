// A binding set to switch: a press brings its running program's window to the front
// instead of starting it again; anything else opens the file as ever, the program that
// starts allowed to take the foreground.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/HotKeyCatalogue.h"
#include "catalogue/SwitchToRunning.h"

namespace {

constexpr unsigned kF5 = 0x74;
constexpr unsigned kF6 = 0x75;

constexpr WindowHandle kEditor = 0x9000;
constexpr WindowHandle kEditorDialog = 0x9004;
constexpr WindowHandle kOther = 0x9008;
constexpr unsigned long kEditorProcess = 40;
constexpr unsigned long kOtherProcess = 41;

TopLevelWindow Window(WindowHandle handle, unsigned long process) {
    TopLevelWindow window;
    window.window = handle;
    window.processId = process;
    window.visible = true;
    return window;
}

class SwitchDispatch : public ::testing::Test {
protected:
    SwitchDispatch() {
        desktop.processImages = {{kEditorProcess, "D:\\Tools\\Editor.exe"}, {kOtherProcess, "C:\\other.exe"}};
        desktop.shortcutTargets = {{"C:\\Links\\editor.lnk", "d:\\tools\\editor.exe"},
                                   {"C:\\Links\\notes.lnk", "D:\\notes.txt"}};
    }
    // What one press of the identifier did: the windows brought to the front, the files opened.
    std::vector<FailedOpen> Press(const std::vector<HotKeyItem>& entries) {
        HotKeyList list;
        for (const HotKeyItem& entry : entries) list.AddTail(entry);
        return DispatchHotKey(program, program, 0x500, list, 1000);
    }
    std::vector<std::string> Opened() {
        std::vector<std::string> files;
        for (const SimOpened& opened : program.opened) files.push_back(opened.file);
        return files;
    }

    SimDesktop desktop;
    SimPlatform program{desktop};
};

HotKeyItem Binding(const std::string& path, IfRunning choice = IfRunning::SwitchToIt) {
    return HotKeyItem{1000, path, "F5", "", choice};
}

TEST_F(SwitchDispatch, ARunningProgramComesToTheFrontAndAnythingElseOpensItsFile) {
    TopLevelWindow hidden = Window(kEditor, kEditorProcess);
    hidden.visible = false;
    TopLevelWindow tool = Window(kEditor, kEditorProcess);
    tool.toolWindow = true;
    TopLevelWindow owned = Window(kEditor, kEditorProcess);
    owned.owned = true;
    TopLevelWindow minimised = Window(kEditor, kEditorProcess);
    minimised.minimised = true;
    const std::vector<TopLevelWindow> editorRuns{Window(kOther, kOtherProcess), Window(kEditor, kEditorProcess)};
    const struct {
        const char* name;
        HotKeyItem binding;
        std::vector<TopLevelWindow> windows;
        WindowHandle broughtToFront;   // 0: the file is opened instead
    } cases[] = {
        {"switch, the program runs", Binding("D:\\Tools\\Editor.exe"), editorRuns, kEditor},
        {"the path in another case, as Windows compares paths", Binding("d:\\TOOLS\\editor.EXE"), editorRuns, kEditor},
        {"through a shortcut to the program", Binding("C:\\Links\\editor.lnk"), editorRuns, kEditor},
        {"minimised, it comes back", Binding("D:\\Tools\\Editor.exe"), {minimised}, kEditor},
        {"start each time, the program runs", Binding("D:\\Tools\\Editor.exe", IfRunning::StartEachTime), editorRuns, 0},
        {"the program does not run", Binding("D:\\Tools\\Editor.exe"), {Window(kOther, kOtherProcess)}, 0},
        {"another program of the same name", Binding("E:\\Editor.exe"), editorRuns, 0},
        {"its only window hidden", Binding("D:\\Tools\\Editor.exe"), {hidden}, 0},
        {"its only window a tool window", Binding("D:\\Tools\\Editor.exe"), {tool}, 0},
        {"its only window owned", Binding("D:\\Tools\\Editor.exe"), {owned}, 0},
        {"a shortcut to a document", Binding("C:\\Links\\notes.lnk"), editorRuns, 0},
        {"a shortcut that names no file", Binding("C:\\Links\\gone.lnk"), editorRuns, 0},
        {"a document", Binding("D:\\Tools\\Editor.txt"), editorRuns, 0},
        {"a folder", Binding("D:\\Tools"), editorRuns, 0},
        {"a program whose name ends like a shortcut", Binding("D:\\Tools\\Editor.exe.txt"), editorRuns, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.topLevelWindows = c.windows;
        program.opened.clear();
        program.broughtToFront.clear();
        desktop.processImages[kOtherProcess] = "C:\\other.exe";
        desktop.processImages[kEditorProcess] = "D:\\Tools\\Editor.exe";
        EXPECT_TRUE(Press({c.binding}).empty());
        if (c.broughtToFront) {
            EXPECT_EQ(program.broughtToFront, std::vector<WindowHandle>{c.broughtToFront});
            EXPECT_TRUE(program.opened.empty()) << "no second copy";
            EXPECT_FALSE(desktop.topLevelWindows.front().minimised) << "restored";
            EXPECT_EQ(desktop.foreground, c.broughtToFront);
        } else {
            EXPECT_TRUE(program.broughtToFront.empty());
            ASSERT_EQ(Opened(), std::vector<std::string>{c.binding.strKeyName});
            EXPECT_TRUE(program.opened[0].foregroundAllowed)
                << "the foreground right is handed on just before the shell opens the file";
        }
    }
}

TEST_F(SwitchDispatch, TheWindowUsedLastOfThatProgramComesToTheFront) {
    TopLevelWindow dialog = Window(kEditorDialog, kEditorProcess);
    dialog.owned = true;   // its own dialog, in front of it, is not a window to switch to
    desktop.topLevelWindows = {Window(kOther, kOtherProcess), dialog, Window(0x9010, kEditorProcess),
                               Window(kEditor, kEditorProcess)};
    EXPECT_EQ(SwitchableWindowOf(program, "D:\\Tools\\Editor.exe"), WindowHandle{0x9010});
    EXPECT_EQ(SwitchableWindowOf(program, "C:\\other.exe"), kOther);
    EXPECT_EQ(SwitchableWindowOf(program, "C:\\none.exe"), WindowHandle{0});
}

// Every entry of the identifier is handled in list order, each by its own choice.
TEST_F(SwitchDispatch, EachEntryOfTheIdentifierIsHandledByItsOwnChoiceInListOrder) {
    desktop.topLevelWindows = {Window(kEditor, kEditorProcess)};
    desktop.shortcutTargets.clear();
    program.shellFailures["C:\\gone.exe"] = win::kErrorFileNotFound;
    const std::vector<FailedOpen> failed = Press({
        Binding("D:\\Tools\\Editor.exe", IfRunning::StartEachTime),
        Binding("D:\\Tools\\Editor.exe"),
        Binding("C:\\gone.exe"),
        HotKeyItem{1001, "C:\\other-key.exe", "F6", ""},
    });
    EXPECT_EQ(Opened(), (std::vector<std::string>{"D:\\Tools\\Editor.exe", "C:\\gone.exe"}));
    EXPECT_EQ(program.broughtToFront, std::vector<WindowHandle>{kEditor});
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].path, "C:\\gone.exe");
    for (const SimOpened& opened : program.opened) EXPECT_TRUE(opened.foregroundAllowed) << opened.file;
}

// Through the dialog: the press of a binding set to switch, and one at the default.
class SwitchThroughTheDialog : public DialogTest {};

TEST_F(SwitchThroughTheDialog, APressOfABindingSetToSwitchBringsItsRunningProgramForward) {
    Open();
    AddBinding("D:\\Tools\\Editor.exe", kF5);
    AddBinding("D:\\Tools\\Editor.exe", kF6);
    g_hotKeyList.SetIfRunningAt(0, IfRunning::SwitchToIt);
    desktop.processImages[kEditorProcess] = "D:\\Tools\\Editor.exe";
    desktop.topLevelWindows = {Window(kOther, kOtherProcess), Window(kEditor, kEditorProcess)};
    desktop.foreground = kOther;
    for (const unsigned key : {kF5, kF6}) {
        ASSERT_TRUE(desktop.PressHotKey(win::kModControl, key));
        sim.Pump();
        sim.FireTimers();
        sim.Pump();
    }
    EXPECT_EQ(sim.broughtToFront, std::vector<WindowHandle>{kEditor}) << "Ctrl+F5 switches";
    EXPECT_EQ(desktop.foreground, kEditor);
    ASSERT_EQ(sim.opened.size(), 1u) << "Ctrl+F6, at the default, starts another copy";
    EXPECT_EQ(sim.opened[0].file, "D:\\Tools\\Editor.exe");
    EXPECT_TRUE(sim.opened[0].foregroundAllowed);
    EXPECT_TRUE(sim.Window(window).visible) << "Keyrunner's window stays as it was";
}

}  // namespace
