// One copy per session: a second start, by the user or by the logon entry, brings the
// running copy's window forward and ends without doing anything of its own.
#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

// Two platforms on one desktop act as two processes in one session: files, hot key registrations
// and the foreground window are shared, while windows, tray records and message boxes belong to
// each platform.
class OneCopy : public DialogTest {
protected:
    OneCopy() { DescribeKeyrunnerResources(second); }

    SimPlatform second{desktop};
};

TEST_F(OneCopy, ASecondStartShowsTheRunningCopyAndEndsDoingNothing) {
    desktop.directories.insert(u"D:\\Keys");
    desktop.files[kKeySetFile] =
        "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F5\r\n[HotKey]\r\nF5=1000\r\n"
        "[KeyName]\r\nF5=C:\\a.exe\r\n[KeyDesc]\r\nF5=文件：a.exe   热键：F5\r\n";
    desktop.files[u"D:\\Keys\\KeySet.ini"] = "[Count]\r\nKeySetCount=0\r\n";
    const struct {
        const char* name;
        bool minimised;            // else hidden to the tray
        const char16_t* commandLine;   // the logon entry names the directory of its key set
    } starts[] = {
        {"hidden, started again", false, u""},
        {"minimised, started by the logon entry", true, u" \"D:\\Keys\""},
    };
    std::vector<bool> secondRan;
    // The whole scenario runs as a task inside the first copy's message loop, because
    // app.InitInstance() below returns only when that copy ends.
    sim.PostTask([&] {
        const WindowHandle main = app.m_pMainWnd->GetSafeHwnd();
        for (const auto& start : starts) {
            SCOPED_TRACE(start.name);
            if (start.minimised) {
                sim.Window(main).minimised = true;
            } else {
                sim.Send(main, win::kWmCommand, IDC_BTN_HIDE);
                ASSERT_FALSE(sim.Window(main).visible);
            }
            // Cleared so that the check below proves that this start brought the window forward.
            desktop.foreground = 0;
            second.commandLine = start.commandLine;
            // A known directory, to show that the second start does not change to the one its
            // command line names.
            second.currentDirectory = u"C:\\Windows";
            CHotKeyApp secondApp(second);
            secondRan.push_back(secondApp.InitInstance());

            EXPECT_TRUE(sim.Window(main).visible);
            EXPECT_FALSE(sim.Window(main).minimised);
            EXPECT_EQ(desktop.foreground, main);
            EXPECT_TRUE(second.windows.empty()) << "the second start opened a window";
            EXPECT_TRUE(second.trayAdds.empty());
            EXPECT_TRUE(second.messageBoxes.empty());
            EXPECT_FALSE(second.exitStatus);
            EXPECT_EQ(second.currentDirectory, u"C:\\Windows");
            ASSERT_EQ(desktop.hotKeys().size(), 1u);
            // The registration still belongs to the first copy.
            EXPECT_EQ(desktop.hotKeys()[0].program, &sim);
            // Both applications live in one test process and share this global list, so a load by
            // the second start would show here.
            EXPECT_EQ(g_hotKeyList.GetCount(), 1u);
        }
        // Ends the running copy, which lets app.InitInstance() return.
        sim.PostKey(main, win::kVkEscape);
    });
    app.InitInstance();
    EXPECT_EQ(secondRan, (std::vector<bool>{false, false}));
    EXPECT_EQ(desktop.files[u"D:\\Keys\\KeySet.ini"], "[Count]\r\nKeySetCount=0\r\n");
    EXPECT_TRUE(sim.windows.empty()) << "the running copy still ends as before";
}

TEST_F(OneCopy, AStartAfterTheRunningCopyEndedRuns) {
    {
        // The claim lasts as long as the platform object that made it: second is refused inside
        // this scope and succeeds once earlier has been destroyed.
        SimPlatform earlier(desktop);
        ASSERT_TRUE(earlier.ClaimOneCopyPerSession());
        EXPECT_FALSE(second.ClaimOneCopyPerSession());
    }
    bool ran = false;
    second.PostTask([&] {
        ran = true;
        second.PostKey(second.windows.begin()->first, win::kVkEscape);
    });
    CHotKeyApp secondApp(second);
    secondApp.InitInstance();
    EXPECT_TRUE(ran);
    // The tray icon shows that this was a full start and not a hand-over to another copy.
    EXPECT_EQ(second.trayAdds.size(), 1u);
}

}  // namespace
