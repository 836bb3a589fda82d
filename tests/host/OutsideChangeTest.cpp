// A key set file that another program changed while Keyrunner runs (a hand edit): the save
// keeps the file as found in KeySet.ini.bak, saves the list in memory as ever, and says so
// after its own box. Without such a change there is no copy and no extra box.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/KeySetFile.h"

namespace {


const std::string kThreeBindings =
    "[Count]\r\nKeySetCount=3\r\n[VK]\r\nVK_0=F2\r\nVK_1=F3\r\nVK_2=F4\r\n"
    "[HotKey]\r\nF2=1000\r\nF3=1001\r\nF4=1002\r\n"
    "[KeyName]\r\nF2=C:\\a.exe\r\nF3=C:\\b.exe\r\nF4=C:\\c.exe\r\n"
    "[KeyDesc]\r\nF2=文件：a.exe   热键：F2\r\nF3=文件：b.exe   热键：F3\r\nF4=文件：c.exe   热键：F4\r\n";

// kThreeBindings with a binding of F5 added by hand.
const std::string kFourBindings =
    "[Count]\r\nKeySetCount=4\r\n[VK]\r\nVK_0=F2\r\nVK_1=F3\r\nVK_2=F4\r\nVK_3=F5\r\n"
    "[HotKey]\r\nF2=1000\r\nF3=1001\r\nF4=1002\r\nF5=1003\r\n"
    "[KeyName]\r\nF2=C:\\a.exe\r\nF3=C:\\b.exe\r\nF4=C:\\c.exe\r\nF5=C:\\d.exe\r\n"
    "[KeyDesc]\r\nF2=文件：a.exe   热键：F2\r\nF3=文件：b.exe   热键：F3\r\nF4=文件：c.exe   热键：F4\r\n"
    "F5=文件：d.exe   热键：F5\r\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

class OutsideChange : public DialogTest {
protected:
    // "保存", or a deletion of the last line with Yes: the two saves there are. The boxes
    // the save showed.
    std::vector<std::string> Save(bool byDeletion) {
        const std::size_t before = sim.messageBoxes.size();
        if (!byDeletion) {
            sim.Click(window, IDC_BTN_SAVE);
            return BoxTextsSince(before);
        }
        sim.Answer(win::kIdYes);
        DoubleClickLine(static_cast<int>(ListLines().size()) - 1);
        std::vector<std::string> boxes = BoxTextsSince(before);
        // With no box at all this fails rather than reading past the end.
        EXPECT_EQ(boxes.empty() ? std::string() : boxes.front(), kDeleteQuestion);
        if (!boxes.empty()) boxes.erase(boxes.begin());
        return boxes;
    }
};

TEST_F(OutsideChange, AHandEditIsKeptInTheBackupByteForByteAndTheUserIsTold) {
    const struct {
        const char* edit;
        std::string file;
    } edits[] = {
        {"a fourth binding added", kFourBindings},
        {"a path edited", Replaced(kThreeBindings, "F3=C:\\b.exe", "F3=D:\\其他\\b.exe")},
        {"lines a save does not write", ";手工\r\n" + kThreeBindings + "[Mine]\r\nx=1\r\n"},
    };
    for (const bool byDeletion : {false, true}) {
        for (const auto& e : edits) {
            SCOPED_TRACE(std::string(e.edit) + (byDeletion ? ", then a deletion" : ", then 保存"));
            desktop.files.clear();
            desktop.files[kKeySetFile] = kThreeBindings;
            desktop.files[kBackup] = "an older copy";
            Open();
            ASSERT_EQ(ListLines().size(), 3u);
            desktop.files[kKeySetFile] = e.file;

            EXPECT_EQ(Save(byDeletion), (std::vector<std::string>{kSaved, kKeptOutsideChange}));
            EXPECT_EQ(sim.messageBoxes.back().caption, std::optional<std::string>("Keyrunner"));
            EXPECT_EQ(sim.messageBoxes.back().type, win::kMbOk | win::kMbIconExclamation);
            EXPECT_EQ(desktop.files[kBackup], e.file) << "the older copy is replaced";
            // What is saved is the list in memory, into the file as found: no merge.
            KnownKeySet seen;
            const std::vector<HotKeyItem> saved = ReadKeySetFile(sim, sim, kKeySetFile, seen);
            ASSERT_EQ(saved.size(), byDeletion ? 2u : 3u);
            EXPECT_EQ(saved[1].strKeyName, "C:\\b.exe");

            // The next save finds what this one wrote: no copy, no extra box.
            desktop.files.erase(kBackup);
            EXPECT_EQ(Save(false), std::vector<std::string>{kSaved});
            EXPECT_FALSE(desktop.files.count(kBackup));
            Close();
        }
    }
}

TEST_F(OutsideChange, WithoutAChangeOutsideThereIsNoCopyAndNoExtraBox) {
    const struct {
        const char* start;
        bool fileAtStart;
    } starts[] = {{"a key set at start", true}, {"no key set at start", false}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.start);
        desktop.files.clear();
        if (start.fileAtStart) desktop.files[kKeySetFile] = kThreeBindings;
        Open();
        AddBinding("C:\\e.exe", 0x77);
        for (int save = 0; save < 3; ++save) EXPECT_EQ(Save(save == 2), std::vector<std::string>{kSaved});
        EXPECT_FALSE(desktop.files.count(kBackup));
        Close();
    }
}

// The file as found is the one thing that could be lost: when no copy can be made, the save
// makes none and writes nothing.
TEST_F(OutsideChange, ABackupThatCannotBeWrittenStopsTheSave) {
    desktop.files[kKeySetFile] = kThreeBindings;
    Open();
    const std::string edited = Replaced(kThreeBindings, "F3=C:\\b.exe", "F3=D:\\b.exe");
    desktop.files[kKeySetFile] = edited;
    desktop.readOnlyFiles.insert(kBackup);
    desktop.files[kBackup] = "read-only";
    EXPECT_EQ(Save(false), std::vector<std::string>{kSaveFailed});
    EXPECT_EQ(desktop.files[kKeySetFile], edited);
    EXPECT_EQ(desktop.files[kBackup], "read-only");

    // Once the copy can be made, the next save makes it and saves.
    desktop.readOnlyFiles.clear();
    EXPECT_EQ(Save(false), (std::vector<std::string>{kSaved, kKeptOutsideChange}));
    EXPECT_EQ(desktop.files[kBackup], edited);
}

// What counts as a change: a file that appeared, one that could not be read at start and
// can now. A file that has gone holds nothing to keep.
TEST_F(OutsideChange, AFileThatAppearedOrCouldNotBeReadIsKeptAndOneThatWentIsNot) {
    const struct {
        const char* what;
        bool fileAtStart;
        bool unreadableAtStart;
        bool fileAtSave;
        bool kept;
    } cases[] = {
        {"made by another program after the start", false, false, true, true},
        {"unreadable at start, readable at the save", true, true, true, true},
        {"deleted by another program", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.files.clear();
        desktop.unreadableFiles.clear();
        if (c.fileAtStart) desktop.files[kKeySetFile] = kThreeBindings;
        if (c.unreadableAtStart) desktop.unreadableFiles.insert(kKeySetFile);
        Open();
        desktop.unreadableFiles.clear();
        if (c.fileAtSave)
            desktop.files[kKeySetFile] = kThreeBindings;
        else
            desktop.files.erase(kKeySetFile);
        const std::vector<std::string> boxes =
            c.kept ? std::vector<std::string>{kSaved, kKeptOutsideChange} : std::vector<std::string>{kSaved};
        EXPECT_EQ(Save(false), boxes);
        EXPECT_EQ(desktop.files.count(kBackup), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(desktop.files[kBackup], kThreeBindings);
        }
        EXPECT_TRUE(desktop.files.count(kKeySetFile));
        Close();
    }
}

}  // namespace
