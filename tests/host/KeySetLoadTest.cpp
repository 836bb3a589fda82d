/*
 * Puts key set files on the simulated desktop, opens the dialog and checks what reaches the list,
 * the screen and the registered hotkeys. The count bounds the positions, a VK line gives a
 * position its key name, and that name finds the identifier, path and stored line in the other
 * sections. Bindings that get no hotkey stay in the list and are named in one box, shown only once
 * messages are pumped. Several tests save or open again to show what survives the round trip. The
 * list is global, so tests that loop over files empty it and destroy the window between rounds.
 */
#include <gtest/gtest.h>

#include "../cases/KeySetEntries.h"
#include "../cases/ProfileReadCases.h"
#include "DialogFixture.h"
#include "catalogue/KeySetFile.h"
#include "platform/sim/IconvCodePage.h"

namespace {

using KeySetLoad = DialogTest;

// One expected entry: the identifier comes from HotKey, the key name from VK, the path from
// KeyName and the displayed line from KeyDesc.
struct Expected {
    int id;
    const char* key;
    const char* path;
    const char* line;
};

// In the row with a count of 5, only positions 0 and 2 have a VK line. The load gives three
// entries: F2, an empty one that keeps position 1, and F3; positions 3 and 4 lie after the last VK
// line and are dropped.
TEST_F(KeySetLoad, EntriesComeFromTheFileAsStored) {
    const struct {
        const char* name;
        std::string file;
        std::vector<Expected> entries;
    } cases[] = {
        {"no file", "", {}},
        {"count zero", "[Count]\r\nKeySetCount=0\r\n[VK]\r\nVK_0=F5\r\n", {}},
        {"negative count", "[Count]\r\nKeySetCount=-3\r\n[VK]\r\nVK_0=F5\r\n", {}},
        {"stored line used as read, not rebuilt",
         "[Count]\nKeySetCount=1\n[VK]\nVK_0=F5\n[HotKey]\nF5=1000\n[KeyName]\nF5=C:\\a.exe\n"
         "[KeyDesc]\nF5=whatever the file says\n",
         {{1000, "F5", "C:\\a.exe", "whatever the file says"}}},
        {"a position without a VK line before the last one loads empty",
         "[Count]\nKeySetCount=5\n[VK]\nVK_0=F2\nVK_2=F3\n[HotKey]\nF2=7\nF3=8\n",
         {{7, "F2", "", ""}, {0, "", "", ""}, {8, "F3", "", ""}}},
        {"no HotKey line gives identifier 0",
         "[Count]\nKeySetCount=1\n[VK]\nVK_0=F9\n[KeyName]\nF9=C:\\b.exe\n",
         {{0, "F9", "C:\\b.exe", ""}}},
        {"two positions naming one key share its lines",
         "[Count]\nKeySetCount=2\n[VK]\nVK_0=F4\nVK_1=F4\n[HotKey]\nF4=1001\n[KeyName]\nF4=C:\\c.exe\n",
         {{1001, "F4", "C:\\c.exe", ""}, {1001, "F4", "C:\\c.exe", ""}}},
        {"lines of removed entries past the count are not read",
         "[Count]\nKeySetCount=1\n[VK]\nVK_0=F7\nVK_1=F2\n[HotKey]\nF7=1001\nF2=1000\n",
         {{1001, "F7", "", ""}}},
        {"a note after a header's ] is ignored, also one with brackets",
         "[Count] ; how many\r\nKeySetCount=1\r\n[VK] ; [Ctrl]+key\r\nVK_0=F5\r\n[HotKey]\r\n"
         "F5=1000\r\n[KeyName] ; paths [edit with care]\r\nF5=C:\\a.exe\r\n[KeyDesc] ; lines\r\n"
         "F5=the line\r\n",
         {{1000, "F5", "C:\\a.exe", "the line"}}},
        {"a header without ] opens its section",
         "[Count]\nKeySetCount=1\n[VK]\nVK_0=F5\n[HotKey\nF5=1000\n[KeyName\nF5=C:\\a.exe\n[KeyDesc \n"
         "F5=the line\n",
         {{1000, "F5", "C:\\a.exe", "the line"}}},
        {"commented-out lines are not read",
         ";[Count]\n;KeySetCount=3\n[Count]\n; KeySetCount=2\nKeySetCount=1\n[VK]\n;VK_0=F9\nVK_0=F5\n"
         "[HotKey]\n;F5=7\nF5=1000\n",
         {{1000, "F5", "", ""}}},
    };
    for (const auto& c : cases) {
        g_hotKeyList.RemoveAll();
        desktop.files.erase(kKeySetFile);
        // An empty string in the table means that no file exists, not that an empty one does.
        if (!c.file.empty()) desktop.files[kKeySetFile] = c.file;
        Open();
        // Both sizes are asserted, so a short list ends the test here instead of being indexed
        // past its end below.
        ASSERT_EQ(g_hotKeyList.GetCount(), c.entries.size()) << c.name;
        ASSERT_EQ(ListLines().size(), c.entries.size()) << c.name;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const HotKeyItem& item = g_hotKeyList.GetAt(i);
            EXPECT_EQ(item.nId, c.entries[i].id) << c.name << " #" << i;
            EXPECT_EQ(item.strHotKey, c.entries[i].key) << c.name << " #" << i;
            EXPECT_EQ(item.strKeyName, c.entries[i].path) << c.name << " #" << i;
            EXPECT_EQ(item.strKeyDesc, c.entries[i].line) << c.name << " #" << i;
            EXPECT_EQ(ListLines()[i], c.entries[i].line) << c.name << " #" << i;
        }
        EXPECT_TRUE(sim.messageBoxes.empty()) << c.name;
        EXPECT_EQ(desktop.files.count(kKeySetFile), c.file.empty() ? 0u : 1u)
            << c.name << ": loading creates no file";
        sim.DestroyWindowNow(window);
    }
}

// New lines go directly after a section's last key line. In VK that is VK_0, so VK_1=F8 lands
// above the commented-out VK_1=F9, which does not count as a key line. The last section lacks a
// line end, and one is supplied before the new line.
TEST_F(KeySetLoad, AHandEditedFileGetsTheNewBindingAfterTheLastKeyLineOfEachSection) {
    desktop.files[kKeySetFile] =
        "; Keyrunner key set, edited by hand\r\n"
        "[Count]\r\nKeySetCount=1\r\n"
        "[VK] ; positions\r\nVK_0=F5\r\n; VK_1=F9 (off for now)\r\n\r\n"
        "[HotKey\r\nF5=2000\r\n"
        "[KeyName] ; paths [edit with care]\r\nF5=C:\\a.exe\r\n; old: F5=C:\\old.exe\r\n"
        "[KeyDesc]\r\nF5=文件：a.exe   热键：F5";
    Open();
    ASSERT_EQ(g_hotKeyList.GetCount(), 1u);
    EXPECT_EQ(g_hotKeyList.GetAt(0).strKeyName, "C:\\a.exe");
    AddBinding("C:\\b.exe", 0x77);
    sim.Click(window, IDC_BTN_SAVE);
    // The whole text is compared, so notes, blank lines and the header without its bracket must
    // all come through the save. The new binding gets 1000, since the loaded 2000 does not collide
    // with it.
    EXPECT_EQ(desktop.files[kKeySetFile],
              "; Keyrunner key set, edited by hand\r\n"
              "[Count]\r\nKeySetCount=2\r\n"
              "[VK] ; positions\r\nVK_0=F5\r\nVK_1=F8\r\n; VK_1=F9 (off for now)\r\n\r\n"
              "[HotKey\r\nF5=2000\r\nF8=1000\r\n"
              "[KeyName] ; paths [edit with care]\r\nF5=C:\\a.exe\r\nF8=C:\\b.exe\r\n"
              "; old: F5=C:\\old.exe\r\n"
              "[KeyDesc]\r\nF5=文件：a.exe   热键：F5\r\nF8=文件：b.exe   热键：F8\r\n");

    Close();   // the next start
    Open();
    ASSERT_EQ(g_hotKeyList.GetCount(), 2u);
    EXPECT_EQ(g_hotKeyList.GetAt(1).strKeyName, "C:\\b.exe");
    EXPECT_EQ(ListLines()[1], "文件：b.exe   热键：F8");
}

// One refusal must not stop the loop: F6 fails in the middle, and F7 after it is still registered.
TEST_F(KeySetLoad, EachEntryIsRegisteredAndARefusedOneStaysInTheList) {
    SimPlatform other(desktop, u"C:\\Other\\Other.exe");
    ASSERT_TRUE(other.RegisterGlobalHotKey(0x900, 1, win::kModControl, 0x75));   // holds F6
    desktop.files[kKeySetFile] =
        "[Count]\nKeySetCount=3\n[VK]\nVK_0=F5\nVK_1=F6\nVK_2=F7\n"
        "[HotKey]\nF5=1000\nF6=1001\nF7=1002\n[KeyName]\nF5=a\nF6=b\nF7=c\n";
    Open();
    EXPECT_EQ(g_hotKeyList.GetCount(), 3u) << "a refused entry stays in the list";
    EXPECT_EQ(ListLines().size(), 3u);
    EXPECT_TRUE(sim.messageBoxes.empty()) << "the report comes once the window runs";
    std::vector<int> registered;
    // The desktop also holds the other program's hotkey, so only those of this window are
    // collected.
    for (const SimHotKey& h : desktop.hotKeys())
        if (h.window == window) registered.push_back(h.id);
    EXPECT_EQ(registered, (std::vector<int>{1000, 1002}));

    desktop.PressHotKey(win::kModControl, 0x74);
    // This one pump delivers both the hotkey message and the waiting report.
    sim.Pump();
    ASSERT_EQ(sim.opened.size(), 1u);
    EXPECT_EQ(sim.opened[0].file, "a");
    EXPECT_EQ(sim.Window(window).visible, true);
    ASSERT_EQ(sim.messageBoxes.size(), 1u);
    EXPECT_EQ(sim.messageBoxes[0].text, "以下热键未能注册：\nCtrl+F6（已被其他程序占用）");
}

// The bindings that got no hotkey are named once, in one box, after OnInitDialog: by then
// the modal run has shown the window. Their entries stay in the list and in the file.
TEST_F(KeySetLoad, BindingsWithoutAHotkeyAreNamedInOneBoxOnceTheWindowRuns) {
    SimPlatform other(desktop, u"C:\\Other\\Other.exe");
    ASSERT_TRUE(other.RegisterGlobalHotKey(0x900, 1, win::kModControl, 0x74));   // holds F5
    // F6 is the only binding that succeeds. F5 is held elsewhere, F13 is outside the accepted
    // keys, and the path of F7 has characters missing from code page 936. F5 stands at positions 1
    // and 4 but is named once.
    desktop.files[kKeySetFile] = profile_cases::Utf8(
        u8"\uFEFF[Count]\r\nKeySetCount=5\r\n"
        u8"[VK]\r\nVK_0=F6\r\nVK_1=F5\r\nVK_2=F13\r\nVK_3=F7\r\nVK_4=F5\r\n"
        u8"[HotKey]\r\nF6=1000\r\nF5=1001\r\nF13=1002\r\nF7=1003\r\n"
        u8"[KeyName]\r\nF6=C:\\a.exe\r\nF5=C:\\b.exe\r\nF13=C:\\c.exe\r\nF7=D:\\게임\\d.exe\r\n"
        u8"[KeyDesc]\r\nF6=文件：a.exe   热键：F6\r\nF5=文件：b.exe   热键：F5\r\n"
        u8"F13=文件：c.exe   热键：F13\r\nF7=文件：d.exe   热键：F7\r\n");
    const std::string before = desktop.files[kKeySetFile];
    Open();
    EXPECT_TRUE(sim.messageBoxes.empty()) << "no box while the window is being made";
    sim.Pump();
    ASSERT_EQ(sim.messageBoxes.size(), 1u);
    const SimMessageBox& box = sim.messageBoxes[0];
    EXPECT_EQ(box.text,
              "以下热键未能注册：\nCtrl+F5（已被其他程序占用）\nCtrl+F13（不是F2到F12的功能键）"
              "\nCtrl+F7（路径含有当前代码页无法表示的字符）");
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(box.caption, std::optional<std::string>("Keyrunner"));
    EXPECT_EQ(box.type, win::kMbOk | win::kMbIconExclamation);
    EXPECT_EQ(ListLines().size(), 5u);
    // Each of the two Korean characters becomes a question mark in the list. That path no longer
    // names the stored file, so F7 is not registered although the key is free.
    EXPECT_EQ(g_hotKeyList.GetAt(3).strKeyName, "D:\\??\\d.exe");
    std::vector<int> registered;
    for (const SimHotKey& h : desktop.hotKeys())
        if (h.window == window) registered.push_back(h.id);
    EXPECT_EQ(registered, std::vector<int>{1000});

    sim.Click(window, IDC_BTN_SAVE);
    // The list holds question marks where the file holds the real path, so writing the list's text
    // back would destroy it. Entries that were not edited must keep the file's own bytes.
    EXPECT_EQ(desktop.files[kKeySetFile], before) << "a save of the loaded list changes no byte";
    // The two boxes are the report and the save's own message.
    EXPECT_EQ(sim.messageBoxes.size(), 2u) << "the report is told once";
}

// The last row names F5 at two positions. The second is not reported as a failure, although a
// second registration of the same key would be refused.
TEST_F(KeySetLoad, NothingIsShownWhenEveryBindingGetsItsHotkey) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"no file", ""},
        {"no entries", "[Count]\r\nKeySetCount=0\r\n"},
        {"two bindings", "[Count]\nKeySetCount=2\n[VK]\nVK_0=F5\nVK_1=F6\n[HotKey]\nF5=1000\nF6=1001\n"},
        {"two positions of one key", "[Count]\nKeySetCount=2\n[VK]\nVK_0=F5\nVK_1=F5\n[HotKey]\nF5=1000\n"},
    };
    for (const auto& c : cases) {
        g_hotKeyList.RemoveAll();
        desktop.files.erase(kKeySetFile);
        if (!c.file.empty()) desktop.files[kKeySetFile] = c.file;
        Open();
        sim.Pump();
        EXPECT_TRUE(sim.messageBoxes.empty()) << c.name;
        // Destroying the window releases its hotkeys. The next row uses F5 again and would
        // otherwise find it taken and raise a report.
        sim.DestroyWindowNow(window);
    }
}

TEST_F(KeySetLoad, TheListIsFilledWithoutARedrawPerLine) {
    ProfileDocument file(sim);
    HotKeyList list;
    // Keys and identifiers repeat every 11 entries: 0 gives F2 and 1000, 10 gives F12 and 1010, 11
    // gives F2 again. The file is built directly because adding through the dialog would refuse
    // the repeated keys.
    for (int i = 0; i < 50; ++i) list.AddTail(HotKeyItem{1000 + i % 11, "C:\\p.exe", std::string("F").append(std::to_string(2 + i % 11)), "line"});
    WriteKeySetEntries(file, list);
    desktop.files[kKeySetFile] = file.Serialize();
    Open();
    const SimControl& lines = sim.Control(window, IDC_LIST_KEYS);
    EXPECT_EQ(lines.items.size(), 50u);
    // Redrawing is switched off while the lines go in; it must be on again afterwards, or later
    // changes to the list would not show.
    EXPECT_EQ(lines.linesDrawnOneByOne, 0);
    EXPECT_TRUE(lines.redraw) << "drawn again once the lines are in";
}

// Key names are matched exactly, so lower-case f5 is no more a key than F13. Both entries are
// still kept in the list, so a save does not drop them from the file.
TEST_F(KeySetLoad, AKeyNameThatIsNoKeyRegistersNothingAndIsSavedAgainUnchanged) {
    desktop.files[kKeySetFile] =
        "[Count]\r\nKeySetCount=2\r\n[VK]\r\nVK_0=f5\r\nVK_1=F13\r\n[HotKey]\r\nf5=1000\r\n"
        "F13=1001\r\n[KeyName]\r\nf5=C:\\a.exe\r\nF13=C:\\b.exe\r\n[KeyDesc]\r\nf5=lower\r\n"
        "F13=thirteen\r\n";
    const std::string before = desktop.files[kKeySetFile];
    Open();
    EXPECT_EQ(g_hotKeyList.GetCount(), 2u);
    EXPECT_TRUE(desktop.hotKeys().empty()) << "no Ctrl+D or anything else is taken";
    EXPECT_FALSE(desktop.PressHotKey(win::kModControl, 'D'));
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_EQ(desktop.files[kKeySetFile], before);
}

TEST_F(KeySetLoad, LongPathsSavedAndLoadedOpenExactlyTheFileThatWasSaved) {
    // The lengths are bytes in the ANSI code page, not characters, and lie on both sides of 128.
    for (std::size_t length : {127u, 128u, 200u, 1000u}) {
        // For 127 the loop adds 24 folders of 5 bytes to the 3 of the drive, giving 123, and the
        // ending makes 127 with no filler; for 128 one filler letter is added. A folder is added
        // only while it and the ending still fit, so the filler length cannot go below zero.
        std::string path = "C:\\";
        while (path.size() + 5 + 4 <= length) path += "目录\\";   // 5 bytes in code page 936
        path.append(length - 4 - path.size(), 'a');
        path += ".exe";
        ASSERT_EQ(path.size(), length);
        g_hotKeyList.RemoveAll();
        desktop.files.erase(kKeySetFile);
        Open();
        AddBinding(path, 0x74);
        sim.Click(window, IDC_BTN_SAVE);

        Close();   // the next start
        Open();
        // Files opened for the previous length are forgotten, so the first one recorded belongs to
        // this path.
        sim.opened.clear();
        ASSERT_TRUE(desktop.PressHotKey(win::kModControl, 0x74));
        sim.Pump();
        ASSERT_EQ(sim.opened.size(), 1u) << length;
        EXPECT_EQ(sim.opened[0].file, path) << length << " bytes";
        sim.DestroyWindowNow(window);
    }
}

// Count and position come from a text anyone can edit, so they must not decide how much is
// allocated. The result is capped at 100,000 entries, and the valid first position is still read.
TEST(KeySetFile, HugeCountsAndPositionsStayBounded) {
    IconvCodePage codePage;
    const ProfileDocument file = ProfileDocument::Parse(
        "[Count]\nKeySetCount=2147483647\n[VK]\nVK_0=F2\nVK_2000000000=F3\n", codePage);
    const auto entries = ReadKeySetEntries(file);
    EXPECT_LE(entries.size(), 100000u);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].strHotKey, "F2");
}

// The first save writes F2, F3 and F4 at positions 0 to 2. Deleting the first line rewrites
// positions 0 and 1 as F3 and F4 but leaves VK_2=F4 in the file. Only the count of 2 keeps that
// old line from loading F4 twice.
TEST_F(KeySetLoad, ThreeSavedThenTwoLeavesTheThirdPositionUnread) {
    Open();
    AddBinding("C:\\a.exe", 0x71);
    AddBinding("C:\\b.exe", 0x72);
    AddBinding("C:\\c.exe", 0x73);
    // Without this save the file would never have held a third position.
    sim.Click(window, IDC_BTN_SAVE);
    sim.Answer(win::kIdYes);
    DoubleClickLine(0);
    const std::string file = desktop.files[kKeySetFile];
    EXPECT_NE(file.find("KeySetCount=2\r\n"), std::string::npos);
    EXPECT_NE(file.find("VK_2=F4\r\n"), std::string::npos) << "the old line stays";

    // The next start.
    sim.DestroyWindowNow(window);
    g_hotKeyList.RemoveAll();
    // A new dialog on the emptied list shows that both entries come from the file and in their new
    // order.
    CHotKeyDlg next(app);
    sim.OpenDialog(next, IDD_HOTKEY_DIALOG);
    ASSERT_EQ(g_hotKeyList.GetCount(), 2u);
    EXPECT_EQ(g_hotKeyList.GetAt(0).strKeyName, "C:\\b.exe");
    EXPECT_EQ(g_hotKeyList.GetAt(1).strKeyName, "C:\\c.exe");
}

}  // namespace
