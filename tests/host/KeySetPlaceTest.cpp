// The key set file is the one of the directory current at start-up: where the current
// directory goes afterwards does not move it.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/KeySetFile.h"
#include "system/StartDirectory.h"

namespace {

using KeySetPlace = DialogTest;

const std::string kOneF5Binding =
    "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F5\r\n[HotKey]\r\nF5=1000\r\n"
    "[KeyName]\r\nF5=C:\\a.exe\r\n[KeyDesc]\r\nF5=文件：a.exe   热键：F5\r\n";

TEST_F(KeySetPlace, AProgramChosenInAnotherFolderLeavesTheCurrentDirectory) {
    desktop.directories.insert("D:\\Other");
    Open();
    AddBinding("D:\\Other\\a.exe", 0x71);
    EXPECT_EQ(sim.fileDialogs.back().flags & win::kOfnNoChangeDir, win::kOfnNoChangeDir);
    EXPECT_EQ(sim.currentDirectory, "C:\\Tools");
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_TRUE(desktop.files.count(kKeySetFile));
    EXPECT_FALSE(desktop.files.count("D:\\Other\\KeySet.ini"));
}

// However the current directory moves while the program runs, the file it loaded is the
// one every save writes.
TEST_F(KeySetPlace, EverySaveWritesTheFileLoadedAtStart) {
    for (const bool deletion : {false, true}) {
        SCOPED_TRACE(deletion ? "a deletion" : "保存");
        g_hotKeyList.RemoveAll();
        desktop.files.clear();
        desktop.files[kKeySetFile] = kOneF5Binding;
        sim.currentDirectory = "C:\\Tools";
        Open();
        ASSERT_EQ(g_hotKeyList.GetCount(), 1u);
        desktop.directories.insert("D:\\Other");
        ASSERT_TRUE(sim.ChangeCurrentDirectory("D:\\Other"));
        desktop.files["D:\\Other\\KeySet.ini"] = "[Count]\r\nKeySetCount=0\r\n";
        desktop.files[kKeySetFile] = ";kept\r\n";   // so that the write shows
        if (deletion) {
            sim.Answer(win::kIdYes);
            DoubleClickLine(0);
        } else {
            sim.Click(window, IDC_BTN_SAVE);
        }
        EXPECT_EQ(desktop.files["D:\\Other\\KeySet.ini"], "[Count]\r\nKeySetCount=0\r\n");
        ASSERT_TRUE(desktop.files.count(kKeySetFile));
        EXPECT_EQ(desktop.files[kKeySetFile].rfind(";kept\r\n[Count]\r\nKeySetCount=", 0), 0u);
        EXPECT_NE(desktop.files[kKeySetFile].find(
                      g_hotKeyList.IsEmpty() ? "KeySetCount=0" : "KeySetCount=1"),
                  std::string::npos);
        EXPECT_EQ(sim.messageBoxes.back().text, "热键保存成功，下次启动将自动注册保存的热键！");
        sim.DestroyWindowNow(window);
        dlg.reset();
    }
}

TEST_F(KeySetPlace, StartedByTheLogonEntryTheRecordedDirectoryKeepsTheKeySet) {
    desktop.directories.insert("D:\\Keys");
    desktop.directories.insert("D:\\Other");
    desktop.files["D:\\Keys\\KeySet.ini"] = kOneF5Binding;
    sim.currentDirectory = "C:\\Windows";
    sim.commandLine = " \"D:\\Keys\"";
    sim.PostTask([&] {
        const WindowHandle main = app.m_pMainWnd->GetSafeHwnd();
        sim.ChangeCurrentDirectory("D:\\Other");
        sim.Answer(win::kIdYes);
        sim.Control(main, IDC_LIST_KEYS).selection = 0;
        sim.Post(main, win::kWmCommand, (win::kLbnDblClk << 16) | IDC_LIST_KEYS, 0);
        sim.PostKey(main, win::kVkEscape);
    });
    app.InitInstance();
    EXPECT_TRUE(g_hotKeyList.IsEmpty());
    ASSERT_TRUE(desktop.files.count("D:\\Keys\\KeySet.ini"));
    EXPECT_NE(desktop.files["D:\\Keys\\KeySet.ini"].find("KeySetCount=0"), std::string::npos);
    EXPECT_FALSE(desktop.files.count("D:\\Other\\KeySet.ini"));
}

TEST(KeySetFile, PathInADirectory) {
    const LeadBytes lead = CodePage936LeadBytes();
    const struct {
        std::optional<std::string> directory;
        const char* path;
    } cases[] = {
        {"C:\\Tools", "C:\\Tools\\KeySet.ini"},
        {"D:\\", "D:\\KeySet.ini"},
        {"\\\\server\\share\\", "\\\\server\\share\\KeySet.ini"},
        // The second byte of a double-byte character is no separator.
        {"E:\\\x81\x5C", "E:\\\x81\x5C\\KeySet.ini"},
        {"E:\\\x81\x5C\\", "E:\\\x81\x5C\\KeySet.ini"},
        // Without a directory the file stays where the relative name finds it.
        {"", ".\\KeySet.ini"},
        {std::nullopt, ".\\KeySet.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeySetPathIn(c.directory, lead), c.path) << c.directory.value_or("(none)");
}

}  // namespace
