// Saves while another program has KeySet.ini: a virus scanner that holds the file for a
// moment, an editor that writes it while the save runs, an edit put in place between the
// save's read and its rename. Nothing the save has seen is lost, and it waits for a file
// held for a moment while the window keeps answering.
#include <gtest/gtest.h>

#include <functional>

#include "DialogFixture.h"
#include "catalogue/KeySetFile.h"
#include "catalogue/WhileBusy.h"

namespace {


const std::string kTwoBindings =
    "[Count]\r\nKeySetCount=2\r\n[VK]\r\nVK_0=F2\r\nVK_1=F3\r\n"
    "[HotKey]\r\nF2=1000\r\nF3=1001\r\n"
    "[KeyName]\r\nF2=C:\\a.exe\r\nF3=C:\\b.exe\r\n"
    "[KeyDesc]\r\nF2=文件：a.exe   热键：F2\r\nF3=文件：b.exe   热键：F3\r\n"
    "[Mine]\r\nkept=yes\r\n";
// What another program makes of it: a line of its own in a section Keyrunner does not use.
const std::string kEdited = kTwoBindings + "edited=1\r\n";

class BusyKeySet : public DialogTest {
protected:
    void OpenOn(const std::string& file) {
        desktop.files[kKeySetFile] = file;
        Open();
        ASSERT_EQ(ListLines().size(), 2u);
    }
    // "保存", with `meanwhile` run by the first message loop that runs inside the save; the
    // boxes it showed.
    std::vector<std::string> Save(std::function<void()> meanwhile = nullptr) {
        const std::size_t before = sim.messageBoxes.size();
        sim.Post(window, win::kWmCommand, IDC_BTN_SAVE, 0);
        if (meanwhile) sim.PostTask(std::move(meanwhile));
        sim.Pump();
        return BoxTextsSince(before);
    }
    void HoldFor(const std::u16string& path, unsigned long long milliseconds, bool writing) {
        desktop.heldFiles[path] = {desktop.clockMs + milliseconds, writing};
    }
    unsigned long long Waited() const {
        unsigned long long total = 0;
        for (const auto& pause : sim.pauses) total += pause.milliseconds;
        return total;
    }
    std::vector<std::u16string> LeftBeside() const {
        std::vector<std::u16string> left;
        for (const auto& [path, bytes] : desktop.files)
            if (path.find(u".~new") != std::u16string::npos) left.push_back(path);
        return left;
    }
    // The file as this save of the two bindings leaves it over `base`.
    std::string SavedOver(const std::string& base) {
        ProfileDocument file = ProfileDocument::Parse(base, sim);
        WriteKeySetEntries(file, g_hotKeyList);
        return file.Serialize();
    }
};

TEST_F(BusyKeySet, AFileHeldForAMomentIsWaitedForAndOneHeldLongerFailsAsBefore) {
    const struct {
        const char* name;
        bool byScanner;            // held without FILE_SHARE_DELETE; else open for writing
        bool backupHeld;           // the held file is KeySet.ini.bak of an outside change
        unsigned long long heldMs;
        bool saved;
    } cases[] = {
        {"KeySet.ini held by a scanner for 0.5 s", true, false, 500, true},
        {"KeySet.ini held by a scanner for 10 s", true, false, 10000, false},
        {"KeySet.ini held open for writing for 0.5 s", false, false, 500, true},
        {"KeySet.ini held open for writing for 10 s", false, false, 10000, false},
        {"KeySet.ini.bak held by a scanner for 0.5 s", true, true, 500, true},
        {"KeySet.ini.bak held by a scanner for 10 s", true, true, 10000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.files.clear();
        desktop.heldFiles.clear();
        sim.pauses.clear();
        OpenOn(kTwoBindings);
        if (c.backupHeld) {
            desktop.files[kBackup] = "an older copy";
            desktop.files[kKeySetFile] = kEdited;
        }
        const std::string before = desktop.files[kKeySetFile];
        HoldFor(c.backupHeld ? kBackup : kKeySetFile, c.heldMs, !c.byScanner);

        const std::vector<std::string> boxes = Save();
        if (c.saved) {
            const std::vector<std::string> expected =
                c.backupHeld ? std::vector<std::string>{kSaved, kKeptOutsideChange} : std::vector<std::string>{kSaved};
            EXPECT_EQ(boxes, expected);
            EXPECT_EQ(desktop.files[kKeySetFile], SavedOver(before));
            if (c.backupHeld) {
                EXPECT_EQ(desktop.files[kBackup], kEdited);
            }
        } else {
            EXPECT_EQ(boxes, std::vector<std::string>{kSaveFailed});
            EXPECT_EQ(desktop.files[kKeySetFile], before) << "the old bytes are kept";
            if (c.backupHeld) {
                EXPECT_EQ(desktop.files[kBackup], "an older copy");
            }
            EXPECT_GE(Waited(), kBusyPatienceMs);
            EXPECT_LT(Waited(), kBusyPatienceMs + kLongestBusyPauseMs) << "about 2 s, not more";
        }
        EXPECT_TRUE(LeftBeside().empty());
        ASSERT_FALSE(sim.pauses.empty());
        for (std::size_t i = 0; i + 1 < sim.pauses.size(); ++i) {
            EXPECT_LE(sim.pauses[i].milliseconds, sim.pauses[i + 1].milliseconds) << "the pauses grow";
            EXPECT_EQ(sim.pauses[i].window, window) << "the window took input inside the save";
        }
        EXPECT_TRUE(sim.Window(window).enabled) << "the window takes input again after the save";
        Close();
    }
}

TEST_F(BusyKeySet, TheProgramKeepsAnsweringWhileASaveWaits) {
    desktop.files[u"C:\\a.exe"] = "MZ";
    OpenOn(kTwoBindings);
    HoldFor(kKeySetFile, 500, false);
    const std::vector<std::string> boxes = Save([&] { ASSERT_TRUE(desktop.PressHotKey(2, 0x71)); });
    EXPECT_EQ(boxes, std::vector<std::string>{kSaved});
    ASSERT_EQ(sim.opened.size(), 1u) << "Ctrl+F2 did nothing while the save waited";
    EXPECT_EQ(sim.opened[0].file, "C:\\a.exe");
}

TEST_F(BusyKeySet, AChangeThatLandsWhileTheSaveRunsIsKeptAndTheSaveStartsAgainFromIt) {
    // Another program puts its edit in place as the save is about to rename its new file:
    // over the file the save read, or where the save found none.
    for (const bool missingAtStart : {false, true}) {
        SCOPED_TRACE(missingAtStart ? "a file created where there was none" : "an edit renamed into place");
        desktop.files.clear();
        OpenOn(kTwoBindings);
        if (missingAtStart) desktop.files.erase(kKeySetFile);
        desktop.beforeNextRename = [&] { desktop.files[kKeySetFile] = kEdited; };
        EXPECT_EQ(Save(), (std::vector<std::string>{kSaved, kKeptOutsideChange}));
        EXPECT_EQ(desktop.files[kBackup], kEdited) << "the change is not kept whole";
        EXPECT_EQ(desktop.files[kKeySetFile], SavedOver(kEdited));
        Close();
    }
}

TEST_F(BusyKeySet, AWriterThatTruncatesFirstIsWaitedForAndItsContentKeptWhole) {
    OpenOn(kTwoBindings);
    // An editor saving in place: it empties the file, and writes the new content a moment
    // later, holding it open all along.
    desktop.files[kKeySetFile] = "";
    HoldFor(kKeySetFile, 300, true);
    EXPECT_EQ(Save([&] { desktop.files[kKeySetFile] = kEdited; }),
              (std::vector<std::string>{kSaved, kKeptOutsideChange}));
    EXPECT_EQ(desktop.files[kBackup], kEdited);
    EXPECT_EQ(desktop.files[kKeySetFile], SavedOver(kEdited));
}

TEST_F(BusyKeySet, AnEmptiedFileKeepsWhatThisCopyKnewAndMakesNoEmptyBackup) {
    OpenOn(kTwoBindings);
    desktop.files[kKeySetFile] = "";
    EXPECT_EQ(Save(), std::vector<std::string>{kSaved});
    EXPECT_EQ(desktop.files.count(kBackup), 0u);
    const std::string saved = desktop.files[kKeySetFile];
    EXPECT_EQ(saved, SavedOver(kTwoBindings)) << "the lines Keyrunner does not use are lost";
    EXPECT_NE(saved.find("[Mine]\r\nkept=yes\r\n"), std::string::npos);
}

TEST_F(BusyKeySet, AWriterThatNeverStopsMakesTheSaveFailWithTheWritersFileInPlace) {
    OpenOn(kTwoBindings);
    int changes = 0;
    std::function<void()> change = [&] {
        desktop.files[kKeySetFile] = kTwoBindings + "change=" + std::to_string(++changes) + "\r\n";
        desktop.beforeNextRename = change;
    };
    desktop.beforeNextRename = change;
    EXPECT_EQ(Save(), std::vector<std::string>{kSaveFailed});
    desktop.beforeNextRename = nullptr;
    EXPECT_EQ(desktop.files[kKeySetFile], kTwoBindings + "change=" + std::to_string(changes) + "\r\n");
    EXPECT_TRUE(LeftBeside().empty());
}

}  // namespace
