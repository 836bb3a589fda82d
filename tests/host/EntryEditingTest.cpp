/*
 * Drives the main dialog through simulated clicks, key presses and box answers, and checks that
 * the four places holding a binding agree: the global list, the lines on screen, the hotkeys held
 * on the desktop and the key set file. A test starts from an empty desktop and list and opens the
 * dialog itself, after arranging any file or foreign hotkey that the start must meet. Answers are
 * queued before the click that raises the box, and new boxes are counted from an index taken
 * beforehand. Adding changes the first three places; saving and deleting also write the file.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/KeySetFile.h"

namespace {

constexpr const char* kNoProgram = "请选择快捷键需要启动的程序！";
constexpr const char* kNoKey = "请输入启动程序的快捷键！";
constexpr const char* kRefused = "对不起，热键设置错误，可能重复了，请重新设置！";
constexpr const char* kAdded = "热键设置成功！";

using EntryEditing = DialogTest;

// A row is a key press and the key name in the box before and after it. Function keys F2 to F12
// replace the name, Backspace clears it, and the other keys in the table leave it alone.
TEST_F(EntryEditing, KeyCaptureInTheKeyBox) {
    Open();
    const struct {
        unsigned virtualKey;
        bool alt;
        const char* before;
        const char* after;
    } cases[] = {
        {0x74, false, "", "F5"},      {0x79, false, "F5", "F10"},  // F10 arrives as a system key
        {0x71, false, "F10", "F2"},   {0x7B, false, "F2", "F12"},
        {0x70, false, "F12", "F12"},  // F1 is no key name
        {'A', false, "F12", "F12"},   {'7', false, "F12", "F12"},
        {0x25, false, "F12", "F12"},  // an arrow
        {0x74, true, "F12", "F12"},   // Alt+F5 is not examined
        {0x08, false, "F12", ""},     // Backspace empties it
    };
    for (const auto& c : cases) {
        dlg->m_strHotKey = c.before;
        // With false, UpdateData copies the members into the controls. Without it the box would
        // still show the previous row's text and the member alone would hold the starting value.
        dlg->UpdateData(false);
        PressInKeyBox(c.virtualKey, c.alt);
        EXPECT_EQ(dlg->m_strHotKey, c.after) << "key " << c.virtualKey << (c.alt ? " with Alt" : "");
        EXPECT_EQ(KeyBox(), c.after);
    }
}

// A held modifier does not stop the capture and does not show up in the name.
TEST_F(EntryEditing, ShiftF5GivesF5) {
    Open();
    sim.modifierDown = true;
    PressInKeyBox(0x74);
    EXPECT_EQ(dlg->m_strHotKey, "F5");
}

TEST_F(EntryEditing, KeysPressedElsewhereCaptureNothing) {
    Open();
    // The last, empty optional stands for a window in which no control has the focus.
    for (std::optional<int> focus : {std::optional<int>(IDC_EDIT_PATH),
                                     std::optional<int>(IDC_LIST_KEYS), std::optional<int>()}) {
        sim.SetFocus(window, focus);
        sim.PostKey(window, 0x74);
        sim.Pump();
        EXPECT_EQ(dlg->m_strHotKey, "");
    }
}

// The steps run in this order because Escape destroys the window, so it has to come last.
TEST_F(EntryEditing, DialogKeysInTheKeyBoxActAsAnywhere) {
    Open();
    // Answering No keeps the dialog open for the Tab and Escape steps below.
    sim.Answer(win::kIdNo);
    PressInKeyBox(win::kVkReturn);   // the default button "退出" asks
    ASSERT_EQ(sim.messageBoxes.size(), 1u);
    EXPECT_EQ(sim.messageBoxes[0].text, "确定退出吗?");

    PressInKeyBox(win::kVkTab);
    EXPECT_EQ(sim.focusControl, std::optional<int>(IDC_EDIT_PATH));

    PressInKeyBox(win::kVkEscape);
    EXPECT_EQ(sim.windows.count(window), 0u) << "Escape ends the dialog";
}

// No file answer is queued, so the dialog counts as cancelled; only the request it was opened with
// matters here.
TEST_F(EntryEditing, ProgramChoiceAsksForShortcutsExecutablesOrAnyFile) {
    Open();
    sim.Click(window, IDC_BTN_SELECT);
    ASSERT_EQ(sim.fileDialogs.size(), 1u);
    const OpenFileRequest& request = sim.fileDialogs[0];
    EXPECT_EQ(request.owner, window);
    // The filter is a run of name and pattern pairs separated by bars and closed by two bars, so a
    // missing bar would shift the pairs after it.
    EXPECT_EQ(request.filter,
              "Link file(*.lnk)|*.lnk|Excution File(*.exe)|*.exe|All Files(*.*)|*.*||");
    EXPECT_EQ(request.flags,
              win::kOfnOverwritePrompt | win::kOfnNoDereferenceLinks | win::kOfnNoChangeDir)
        << "a chosen shortcut must stay the shortcut, the current directory where it was";
}

// Path and key are independent halves of an entry: neither cancelling nor choosing another program
// may disturb the key already captured.
TEST_F(EntryEditing, CancelledChoiceKeepsWhatWasThereAndANewChoiceKeepsTheKey) {
    Open();
    ChooseProgram("C:\\Tools\\editor.exe");
    PressInKeyBox(0x76);
    sim.Click(window, IDC_BTN_SELECT);   // cancelled
    EXPECT_EQ(PathBox(), "C:\\Tools\\editor.exe");
    EXPECT_EQ(KeyBox(), "F7");
    ChooseProgram("C:\\Links\\记事本.lnk");
    EXPECT_EQ(PathBox(), "C:\\Links\\记事本.lnk");
    // The bare name is kept beside the full path because the list line shows only the name.
    EXPECT_EQ(dlg->m_strFileName, "记事本.lnk");
    EXPECT_EQ(KeyBox(), "F7");
}

// With both halves missing the program is asked for first, as the first row shows; the key is
// asked for only once a program is there.
TEST_F(EntryEditing, AddRefusesWithoutProgramOrKeyAndChangesNothing) {
    Open();
    const struct {
        const char* program;
        unsigned key;
        const char* text;
    } cases[] = {
        {nullptr, 0, kNoProgram},
        {nullptr, 0x74, kNoProgram},
        {"C:\\a.exe", 0, kNoKey},
    };
    for (const auto& c : cases) {
        // The fields are emptied for each row because a refused add keeps them. Otherwise the F5
        // left by the second row would complete the third, and that add would succeed instead of
        // asking for a key.
        dlg->m_strFilePath.clear();
        dlg->m_strFileName.clear();
        dlg->m_strHotKey.clear();
        dlg->UpdateData(false);
        if (c.program) ChooseProgram(c.program);
        if (c.key) PressInKeyBox(c.key);
        const std::size_t before = sim.messageBoxes.size();
        sim.Click(window, IDC_BTN_ADD);
        ASSERT_EQ(BoxTextsSince(before), std::vector<std::string>{c.text});
        const SimMessageBox& box = sim.messageBoxes.back();
        EXPECT_EQ(box.caption, std::optional<std::string>("Keyrunner"));
        EXPECT_EQ(box.owner, window) << "owned by the main window";
        EXPECT_EQ(box.type, win::kMbOk | win::kMbIconExclamation);
        EXPECT_TRUE(g_hotKeyList.IsEmpty());
        EXPECT_TRUE(ListLines().empty());
        EXPECT_TRUE(desktop.hotKeys().empty());
        EXPECT_EQ(dlg->m_nAddCount, 0);
    }
}

// Follows one add through its effects: the list entry, the screen line, the registered hotkey, the
// emptied boxes and the counter.
TEST_F(EntryEditing, SuccessfulAddRegistersAppendsAndEmptiesTheBoxes) {
    Open();
    EXPECT_EQ(AddBinding("D:\\Tools\\editor.exe", 0x71), std::vector<std::string>{kAdded});
    const SimMessageBox& box = sim.messageBoxes.back();
    EXPECT_EQ(box.caption, std::optional<std::string>("Keyrunner"));
    EXPECT_EQ(box.type, win::kMbOk) << "the window's own box names no icon";
    ASSERT_EQ(g_hotKeyList.GetCount(), 1u);
    const HotKeyItem& item = g_hotKeyList.GetAt(0);
    // The first identifier in an empty list is 1000, and later adds count up from there.
    EXPECT_EQ(item.nId, 1000);
    EXPECT_EQ(item.strKeyName, "D:\\Tools\\editor.exe");
    EXPECT_EQ(item.strHotKey, "F2");
    EXPECT_EQ(item.strKeyDesc, "文件：editor.exe   热键：F2");
    EXPECT_EQ(ListLines(), std::vector<std::string>{"文件：editor.exe   热键：F2"});
    // The name F2 stands for virtual key 0x71, and the hotkey is that key together with Ctrl.
    EXPECT_TRUE(desktop.IsHeld(win::kModControl, 0x71));
    EXPECT_EQ(PathBox(), "");
    EXPECT_EQ(KeyBox(), "");
    EXPECT_EQ(dlg->m_strFileName, "");
    EXPECT_EQ(dlg->m_nAddCount, 1);
    EXPECT_FALSE(desktop.files.count(kKeySetFile)) << "Add does not write the key set";

    // Again at once with a new key but no new program.
    PressInKeyBox(0x72);
    // The key is captured already, so the refusal can only come from the path that the successful
    // add emptied.
    const std::size_t before = sim.messageBoxes.size();
    sim.Click(window, IDC_BTN_ADD);
    EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{kNoProgram});
}

// The entry has to be complete before the box is shown, because a box runs its own message loop
// and hotkeys can arrive in it.
TEST_F(EntryEditing, TheEntryIsInTheListWhileTheSuccessBoxIsOpen) {
    Open();
    std::size_t countDuringBox = 0;
    // The queued function runs while the box is open, so it sees the list at that moment and not
    // after the add has returned.
    sim.answers.push_back([&](const SimMessageBox&) {
        countDuringBox = g_hotKeyList.GetCount();
        return win::kIdOk;
    });
    AddBinding("C:\\a.exe", 0x74);
    EXPECT_EQ(countDuringBox, 1u);
}

// A hotkey belongs to one holder across the whole desktop, so another program's claim makes the
// registration fail. The add must then leave no entry, line or count behind.
TEST_F(EntryEditing, RefusedRegistrationLeavesEverythingAsItWas) {
    SimPlatform other(desktop, u"C:\\Other\\Other.exe");
    // The other program has to take Ctrl+F5 before the add tries to, or the add would win it.
    ASSERT_TRUE(other.RegisterGlobalHotKey(0x900, 1, win::kModControl, 0x74));
    Open();
    EXPECT_EQ(AddBinding("C:\\a.exe", 0x74), std::vector<std::string>{kRefused});
    EXPECT_EQ(sim.messageBoxes.back().caption, std::optional<std::string>("Keyrunner"));
    EXPECT_TRUE(g_hotKeyList.IsEmpty());
    EXPECT_TRUE(ListLines().empty());
    EXPECT_EQ(dlg->m_nAddCount, 0);
    EXPECT_EQ(PathBox(), "C:\\a.exe") << "the boxes keep their text for another try";
    EXPECT_EQ(KeyBox(), "F5");
    // Another key works and takes the first identifier: the failed Add took none.
    PressInKeyBox(0x75);
    sim.Click(window, IDC_BTN_ADD);
    ASSERT_EQ(g_hotKeyList.GetCount(), 1u);
    EXPECT_EQ(g_hotKeyList.GetAt(0).nId, 1000);
}

// The desktop also refuses a combination that the same program already holds, so the list cannot
// gain two adds for one key in a run.
TEST_F(EntryEditing, ASecondBindingOfAKeyThisProgramHoldsIsRefused) {
    Open();
    AddBinding("C:\\a.exe", 0x74);
    EXPECT_EQ(AddBinding("C:\\b.exe", 0x74), std::vector<std::string>{kRefused});
    EXPECT_EQ(g_hotKeyList.GetCount(), 1u);
    EXPECT_EQ(ListLines().size(), 1u);
}

// Identifier 1001 becomes free when the second line is deleted, yet the next add takes 1002. A
// hotkey message names its binding by identifier, so a number given out again could make a late
// message open the wrong file.
TEST_F(EntryEditing, IdentifiersOfARunAreNeverGivenOutTwice) {
    Open();
    AddBinding("C:\\a.exe", 0x71);
    AddBinding("C:\\b.exe", 0x72);
    EXPECT_EQ(ListIds(), (std::vector<int>{1000, 1001}));
    sim.Answer(win::kIdYes);
    DoubleClickLine(1);
    AddBinding("C:\\c.exe", 0x73);
    EXPECT_EQ(ListIds(), (std::vector<int>{1000, 1002}));
}

// The file brings in 1000 and 1001, so the two adds must get 1002 and 1003. Counting from 1000
// regardless of the loaded list would give two bindings one identifier.
TEST_F(EntryEditing, AddAfterALoadDoesNotReuseLoadedIdentifiers) {
    desktop.files[kKeySetFile] =
        "[Count]\r\nKeySetCount=2\r\n[VK]\r\nVK_0=F2\r\nVK_1=F3\r\n"
        "[HotKey]\r\nF2=1000\r\nF3=1001\r\n[KeyName]\r\nF2=C:\\a.exe\r\nF3=C:\\b.exe\r\n"
        "[KeyDesc]\r\nF2=a\r\nF3=b\r\n";
    Open();
    AddBinding("C:\\c.exe", 0x74);
    AddBinding("C:\\d.exe", 0x75);
    EXPECT_EQ(ListIds(), (std::vector<int>{1000, 1001, 1002, 1003}));
    // Each hotkey opens only its own file.
    desktop.PressHotKey(win::kModControl, 0x74);
    sim.Pump();
    ASSERT_EQ(sim.opened.size(), 1u);
    // F5 belongs to identifier 1002. Had it been given 1000, the lookup could have found the
    // loaded entry for a.exe first.
    EXPECT_EQ(sim.opened[0].file, "C:\\c.exe");
}

// Line numbers count from zero, so 2 is the last of the three. The question comes first, and the
// save's own box follows only after Yes.
TEST_F(EntryEditing, DeleteRemovesTheSelectedPositionAndSaves) {
    Open();
    AddBinding("C:\\a.exe", 0x71);
    AddBinding("C:\\b.exe", 0x72);
    AddBinding("C:\\c.exe", 0x73);
    sim.Answer(win::kIdYes);
    const std::size_t before = sim.messageBoxes.size();
    DoubleClickLine(2);
    EXPECT_EQ(BoxTextsSince(before), (std::vector<std::string>{kDeleteQuestion, kSaved}));
    const SimMessageBox& question = sim.messageBoxes[before];
    EXPECT_EQ(question.caption, std::optional<std::string>("请确认！"));
    EXPECT_EQ(question.type, win::kMbIconQuestion | win::kMbYesNo);
    EXPECT_EQ(ListIds(), (std::vector<int>{1000, 1001}));
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"文件：a.exe   热键：F2", "文件：b.exe   热键：F3"}));
    EXPECT_FALSE(desktop.IsHeld(win::kModControl, 0x73)) << "its hotkey is unregistered";
    EXPECT_TRUE(desktop.IsHeld(win::kModControl, 0x71));
    ASSERT_TRUE(desktop.files.count(kKeySetFile));
    EXPECT_NE(desktop.files[kKeySetFile].find("KeySetCount=2"), std::string::npos);
}

// The one entry is at position 0, so -1 means no selection while 1 and 7 lie past the end. Even
// with Yes waiting, these positions must not remove or save anything. Only the resulting state is
// checked, not whether the question appeared.
TEST_F(EntryEditing, DeleteAnsweredNoOrWithoutASelectionChangesNothing) {
    Open();
    AddBinding("C:\\a.exe", 0x71);
    const struct {
        int answer;
        int selection;
    } cases[] = {{win::kIdNo, 0}, {win::kIdYes, -1}, {win::kIdYes, 1}, {win::kIdYes, 7}};
    for (const auto& c : cases) {
        sim.Answer(c.answer);
        DoubleClickLine(c.selection);
        EXPECT_EQ(g_hotKeyList.GetCount(), 1u);
        EXPECT_EQ(ListLines().size(), 1u);
        EXPECT_TRUE(desktop.IsHeld(win::kModControl, 0x71));
        EXPECT_FALSE(desktop.files.count(kKeySetFile)) << "nothing is written";
    }
}

// An empty list is still a list to be saved; skipping the write would bring the deleted binding
// back at the next start.
TEST_F(EntryEditing, DeletingTheOnlyEntryWritesTheEmptyList) {
    Open();
    AddBinding("C:\\a.exe", 0x71);
    // Saving first puts a count of 1 into the file, so the 0 found later must have been written by
    // the deletion.
    sim.Click(window, IDC_BTN_SAVE);
    sim.Answer(win::kIdYes);
    DoubleClickLine(0);
    EXPECT_TRUE(g_hotKeyList.IsEmpty());
    EXPECT_TRUE(ListLines().empty());
    EXPECT_TRUE(desktop.hotKeys().empty());
    EXPECT_NE(desktop.files[kKeySetFile].find("KeySetCount=0"), std::string::npos);

    // The next start loads nothing.
    g_hotKeyList.RemoveAll();
    // A second dialog object on the same application plays the next start and fills the list from
    // the file alone.
    CHotKeyDlg next(app);
    const WindowHandle nextWindow = sim.OpenDialog(next, IDD_HOTKEY_DIALOG);
    EXPECT_TRUE(g_hotKeyList.IsEmpty());
    EXPECT_TRUE(sim.Control(nextWindow, IDC_LIST_KEYS).items.empty());
}

TEST_F(EntryEditing, DeleteOnAnEmptyListWritesNothing) {
    Open();
    sim.Answer(win::kIdYes);
    DoubleClickLine(-1);
    EXPECT_FALSE(desktop.files.count(kKeySetFile));
}

TEST_F(EntryEditing, SaveReportsSuccessOnlyWhenTheFileWasWritten) {
    // The count promises five entries but no position is given, so nothing is loaded. After one
    // add a save writes a count of 1, so a written file cannot equal this text.
    const std::string before = "[Count]\r\nKeySetCount=5\r\n";
    desktop.files[kKeySetFile] = before;
    Open();
    AddBinding("C:\\a.exe", 0x71);
    const struct {
        // The lambdas capture nothing and therefore convert to this plain function pointer; each
        // sets up one obstacle on the desktop it is given.
        void (*arrange)(SimDesktop&);
        const char* text;
        bool written;
    } cases[] = {
        {[](SimDesktop& d) { d.readOnlyFiles.insert(kKeySetFile); }, kSaveFailed, false},
        {[](SimDesktop& d) { d.readOnlyDirectories.insert(u"C:\\Tools"); }, kSaveFailed, false},
        {[](SimDesktop& d) { d.diskFull = true; }, kSaveFailed, false},
        {[](SimDesktop& d) { d.unreadableFiles.insert(kKeySetFile); }, kSaveFailed, false},
        {[](SimDesktop&) {}, kSaved, true},
    };
    for (const auto& c : cases) {
        // File and obstacles are put back before each row, so a failure comes from that row's
        // obstacle alone. An existing file that cannot be read also makes the save fail and stays
        // as it was.
        desktop.files[kKeySetFile] = before;
        desktop.readOnlyFiles.clear();
        desktop.readOnlyDirectories.clear();
        desktop.unreadableFiles.clear();
        desktop.diskFull = false;
        c.arrange(desktop);
        const std::size_t boxes = sim.messageBoxes.size();
        sim.Click(window, IDC_BTN_SAVE);
        EXPECT_EQ(BoxTextsSince(boxes), std::vector<std::string>{c.text});
        EXPECT_EQ(sim.messageBoxes.back().caption, std::optional<std::string>("Keyrunner"));
        // The text of the box and the state of the file must agree: changed exactly when success
        // was reported.
        EXPECT_EQ(desktop.files[kKeySetFile] != before, c.written);
    }
}

// A save writes a separate file beside the old one before replacing it, so a process that ends
// halfway loses the new contents but not the old.
TEST_F(EntryEditing, ASaveCutShortLeavesTheOldFileAndTheNextSaveTakesOverWhatItLeft) {
    const std::string old = "[Count]\r\nKeySetCount=0\r\n";
    desktop.files[kKeySetFile] = old;
    Open();
    AddBinding("C:\\Tools\\a.exe", 0x71);
    // The simulated process ends inside the save by throwing SimProcessExit, which the test
    // catches in place of the system.
    desktop.killInNextSave = true;
    EXPECT_THROW(sim.Click(window, IDC_BTN_SAVE), SimProcessExit);
    EXPECT_EQ(desktop.files[kKeySetFile], old);
    const std::u16string leftover = ReplacementPathFor(kKeySetFile);
    ASSERT_TRUE(desktop.files.count(leftover)) << "the cut-short save left its file beside";

    // The next start loads the old file and saves over what the cut-short save left.
    Close();
    Open();
    // The binding to a.exe reached only the leftover file, and the leftover is not read at start.
    EXPECT_TRUE(g_hotKeyList.IsEmpty());
    AddBinding("C:\\Tools\\b.exe", 0x72);
    const std::size_t boxes = sim.messageBoxes.size();
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_EQ(BoxTextsSince(boxes), std::vector<std::string>{kSaved});
    EXPECT_NE(desktop.files[kKeySetFile].find("F3=C:\\Tools\\b.exe"), std::string::npos);
    // The leftover's name is used again by the next save and is gone once that save has finished,
    // so interrupted saves do not pile up files.
    EXPECT_FALSE(desktop.files.count(leftover));
}

// Hotkey messages go to the window that registered them, so hiding must keep that window alive and
// its registrations in place.
TEST_F(EntryEditing, HideLeavesTheHotkeysWorking) {
    Open();
    AddBinding("C:\\a.exe", 0x76);
    sim.Click(window, IDC_BTN_HIDE);
    EXPECT_FALSE(sim.Window(window).visible);
    ASSERT_TRUE(desktop.PressHotKey(win::kModControl, 0x76));
    sim.Pump();
    ASSERT_EQ(sim.opened.size(), 1u);
    EXPECT_EQ(sim.opened[0].file, "C:\\a.exe");
    EXPECT_FALSE(sim.Window(window).visible) << "the hotkey leaves the window as it was";
}

TEST_F(EntryEditing, AHotkeyArrivingWhileABoxIsOpenStillOpensItsFile) {
    Open();
    AddBinding("C:\\a.exe", 0x76);
    // The function plays a user who presses the hotkey while the delete question is waiting, then
    // answers No so that the entry stays.
    sim.answers.push_back([&](const SimMessageBox&) {
        desktop.PressHotKey(win::kModControl, 0x76);
        sim.Pump();   // the box's own loop
        return win::kIdNo;
    });
    DoubleClickLine(0);
    ASSERT_EQ(sim.opened.size(), 1u);
    EXPECT_EQ(g_hotKeyList.GetCount(), 1u);
}

}  // namespace
