// The key set file is the one of the directory current at start-up: where the current
// directory goes afterwards does not move it.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/KeySetFile.h"

namespace {

using KeySetPlace = DialogTest;

const std::string kOneF5Binding =
    "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F5\r\n[HotKey]\r\nF5=1000\r\n"
    "[KeyName]\r\nF5=C:\\a.exe\r\n[KeyDesc]\r\nF5=文件：a.exe   热键：F5\r\n";

TEST_F(KeySetPlace, AProgramChosenInAnotherFolderLeavesTheCurrentDirectory) {
    desktop.directories.insert(u"D:\\Other");
    Open();
    AddBinding("D:\\Other\\a.exe", 0x71);
    EXPECT_EQ(sim.fileDialogs.back().flags & win::kOfnNoChangeDir, win::kOfnNoChangeDir);
    EXPECT_EQ(sim.currentDirectory, u"C:\\Tools");
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_TRUE(desktop.files.count(kKeySetFile));
    EXPECT_FALSE(desktop.files.count(u"D:\\Other\\KeySet.ini"));
}

// However the current directory moves while the program runs, the file it loaded is the
// one every save writes.
TEST_F(KeySetPlace, EverySaveWritesTheFileLoadedAtStart) {
    for (const bool deletion : {false, true}) {
        SCOPED_TRACE(deletion ? "a deletion" : "保存");
        desktop.files.clear();
        desktop.files[kKeySetFile] = ";kept\r\n" + kOneF5Binding;
        sim.currentDirectory = u"C:\\Tools";
        Open();
        ASSERT_EQ(g_hotKeyList.GetCount(), 1u);
        desktop.directories.insert(u"D:\\Other");
        ASSERT_TRUE(sim.ChangeCurrentDirectory(u"D:\\Other"));
        desktop.files[u"D:\\Other\\KeySet.ini"] = "[Count]\r\nKeySetCount=0\r\n";
        // Either save changes the count, so that the write shows.
        if (deletion) {
            sim.Answer(win::kIdYes);
            DoubleClickLine(0);
        } else {
            AddBinding("C:\\b.exe", 0x72);
            sim.Click(window, IDC_BTN_SAVE);
        }
        EXPECT_EQ(desktop.files[u"D:\\Other\\KeySet.ini"], "[Count]\r\nKeySetCount=0\r\n");
        ASSERT_TRUE(desktop.files.count(kKeySetFile));
        EXPECT_EQ(desktop.files[kKeySetFile].rfind(
                      deletion ? ";kept\r\n[Count]\r\nKeySetCount=0\r\n" : ";kept\r\n[Count]\r\nKeySetCount=2\r\n", 0),
                  0u);
        EXPECT_EQ(sim.messageBoxes.back().text, kSaved);
        Close();
    }
}

TEST_F(KeySetPlace, StartedByTheLogonEntryTheRecordedDirectoryKeepsTheKeySet) {
    desktop.directories.insert(u"D:\\Keys");
    desktop.directories.insert(u"D:\\Other");
    desktop.files[u"D:\\Keys\\KeySet.ini"] = kOneF5Binding;
    sim.currentDirectory = u"C:\\Windows";
    sim.commandLine = u" \"D:\\Keys\"";
    sim.PostTask([&] {
        const WindowHandle main = app.m_pMainWnd->GetSafeHwnd();
        sim.ChangeCurrentDirectory(u"D:\\Other");
        sim.Answer(win::kIdYes);
        sim.Control(main, IDC_LIST_KEYS).selection = 0;
        sim.Post(main, win::kWmCommand, (win::kLbnDblClk << 16) | IDC_LIST_KEYS, 0);
        sim.PostKey(main, win::kVkEscape);
    });
    app.InitInstance();
    EXPECT_TRUE(g_hotKeyList.IsEmpty());
    ASSERT_TRUE(desktop.files.count(u"D:\\Keys\\KeySet.ini"));
    EXPECT_NE(desktop.files[u"D:\\Keys\\KeySet.ini"].find("KeySetCount=0"), std::string::npos);
    EXPECT_FALSE(desktop.files.count(u"D:\\Other\\KeySet.ini"));
}

// A folder whose name code page 936 cannot hold is the program's folder all the same: its
// key set loads, saves go there, and the logon entry names it.
TEST_F(KeySetPlace, AFolderNamedInAnyScriptHoldsTheKeySet) {
    for (const std::u16string folder : {u"D:\\한글", u"D:\\emoji😀"}) {
        SCOPED_TRACE(testing::PrintToString(folder));
        desktop.files.clear();
        desktop.machineRegistry = {};
        desktop.directories.insert(folder);
        const std::u16string keySet = folder + u"\\KeySet.ini";
        desktop.files[keySet] = kOneF5Binding;
        sim.currentDirectory = folder;
        sim.moduleFileName = folder + u"\\Keyrunner.exe";
        Open();
        EXPECT_EQ(ListLines(), std::vector<std::string>{"文件：a.exe   热键：F5"});
        AddBinding("C:\\b.exe", 0x72);
        sim.Click(window, IDC_BTN_SAVE);
        EXPECT_NE(desktop.files[keySet].find("F3=C:\\b.exe"), std::string::npos);
        EXPECT_EQ(desktop.files.size(), 1u) << "no other file is written";
        sim.Click(window, IDC_BTN_AUTORUN);
        EXPECT_EQ(desktop.machineRegistry.keys[kRunKey]["Keyrunner"].data,
                  u"\"" + folder + u"\\Keyrunner.exe\" \"" + folder + u"\"" + std::u16string(1, u'\0'));
        Close();
    }
}

TEST(KeySetFile, PathInADirectory) {
    const struct {
        std::optional<std::u16string> directory;
        const char16_t* path;
    } cases[] = {
        {u"C:\\Tools", u"C:\\Tools\\KeySet.ini"},
        {u"D:\\", u"D:\\KeySet.ini"},
        {u"\\\\server\\share\\", u"\\\\server\\share\\KeySet.ini"},
        // Folders named in any script: the path is UTF-16, never the ANSI code page's.
        {u"E:\\한글", u"E:\\한글\\KeySet.ini"},
        {u"E:\\emoji😀\\", u"E:\\emoji😀\\KeySet.ini"},
        // Without a directory the file stays where the relative name finds it.
        {u"", u".\\KeySet.ini"},
        {std::nullopt, u".\\KeySet.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeySetPathIn(c.directory), c.path) << testing::PrintToString(c.directory);
}

}  // namespace
