/*
 * Drives the main window on a simulated platform and checks what it leaves there: the window's
 * state, the tray icon, message boxes, files and registered hot keys. A test prepares sim or
 * desktop, calls Open(), which creates the window and loads the key set, then sends messages and
 * reads the records. A sent message is handled before the call returns, while posted keys and
 * tasks wait until sim.Pump() or the loop of a modal dialog runs them. sim.trayIcons holds the
 * icons present now; trayAdds and trayModifies collect the requests, so tests count them or take
 * the last one.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

using MainWindow = DialogTest;

TEST_F(MainWindow, InitialisationSetsMenuIconsTrayAndLoadsTheKeySet) {
    // VK_0 names the key at position 0, and the other sections are looked up by that name: F5 has
    // id 1000, a path and the text of its list line.
    desktop.files[kKeySetFile] =
        "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F5\r\n[HotKey]\r\nF5=1000\r\n"
        "[KeyName]\r\nF5=C:\\Windows\\notepad.exe\r\n[KeyDesc]\r\nF5=stored line\r\n";
    Open();
    const SimWindow& w = sim.Window(window);
    EXPECT_EQ(w.systemMenu, (std::vector<std::string>{"-", "关于 Keyrunner(&A)..."}));
    // Checked first: with no icon loaded all three handles could be zero, and the two comparisons
    // below would still pass.
    EXPECT_NE(dlg->m_hIcon, 0u);
    EXPECT_EQ(w.bigIcon, dlg->m_hIcon);
    EXPECT_EQ(w.smallIcon, dlg->m_hIcon);
    ASSERT_EQ(sim.trayIcons.size(), 1u);
    EXPECT_EQ(ListLines(), std::vector<std::string>{"stored line"});
    EXPECT_EQ(dlg->m_nAddCount, 0) << "loading does not touch the counter";
    EXPECT_TRUE(sim.messageBoxes.empty());
    // The tray icon comes before the load: the load's registrations find the window ready.
    ASSERT_EQ(desktop.hotKeys().size(), 1u);
    EXPECT_EQ(desktop.hotKeys()[0].window, window);
}

TEST_F(MainWindow, NoAboutItemWithoutItsString) {
    // The string is looked up while the window opens, so it has to go before Open(). The empty
    // menu also shows that no separator is left behind without its item.
    sim.stringResources.clear();
    Open();
    EXPECT_TRUE(sim.Window(window).systemMenu.empty());
}

TEST_F(MainWindow, AboutBoxIsModalOverTheMainWindowAndClosesByOkOrEscape) {
    Open();
    for (unsigned closingKey : {win::kVkReturn, win::kVkEscape}) {
        bool mainDisabled = false;
        int aboutTemplate = 0;
        // Queued before the command because Send returns only once the modal box has closed; the
        // task runs inside the box's loop. The box is found as the window that is not the main
        // one. Its closing key is posted, not sent, so the box is still open when the enabled
        // state is read below.
        sim.PostTask([&] {
            for (auto& [handle, w] : sim.windows) {
                if (handle == window) continue;
                aboutTemplate = w.templateId;
                sim.PostKey(handle, closingKey);
            }
            mainDisabled = !sim.Window(window).enabled;
        });
        // Windows uses the four low bits of a WM_SYSCOMMAND wParam itself, so a handler has to
        // mask them off before it compares the command.
        sim.Send(window, win::kWmSysCommand, IDM_ABOUTBOX | 0x3, 0);   // low bits are ignored
        EXPECT_EQ(aboutTemplate, IDD_ABOUTBOX);
        EXPECT_TRUE(mainDisabled) << "the main window takes no input while the box is open";
        EXPECT_TRUE(sim.Window(window).enabled);
        EXPECT_TRUE(sim.Window(window).visible);
        EXPECT_EQ(sim.windows.size(), 1u);
    }
}

TEST_F(MainWindow, OtherSystemCommandsGoToTheDefaultHandling) {
    Open();
    sim.Send(window, win::kWmSysCommand, 0xF060, 0);   // Close
    sim.Pump();
    EXPECT_EQ(sim.windows.count(window), 0u) << "Close ends like Escape";
}

TEST_F(MainWindow, MinimisedWindowDrawsItsIconCentred) {
    Open();
    // The expected positions follow (client - icon + 1) / 2 on each axis: 33 gives 2 / 2 = 1, 160
    // gives 129 / 2 = 64, and 20 gives -11 / 2, which integer division makes -5 where floor would
    // give -6.
    const struct {
        ClientSize client;
        int icon;
        int x;
        int y;
    } cases[] = {
        {{33, 33}, 32, 1, 1},
        {{20, 20}, 32, -5, -5},   // truncation toward zero, not floor
        {{160, 31}, 32, 64, 0},
        {{0, 0}, 32, -15, -15},
    };
    sim.Window(window).minimised = true;
    for (const auto& c : cases) {
        // Both records are emptied for each row, so that draws[0] and the erase message found
        // below belong to this paint.
        sim.draws.clear();
        sim.sent.clear();
        sim.Window(window).client = c.client;
        sim.systemMetrics[win::kSmCxIcon] = c.icon;
        sim.systemMetrics[win::kSmCyIcon] = c.icon;
        sim.Send(window, win::kWmPaint);
        ASSERT_EQ(sim.draws.size(), 1u);
        EXPECT_EQ(sim.draws[0].x, c.x);
        EXPECT_EQ(sim.draws[0].y, c.y);
        EXPECT_EQ(sim.draws[0].icon, dlg->m_hIcon);
        // WM_ICONERASEBKGND carries the device context in wParam, so the match shows that the
        // background was erased in the context the icon was drawn in.
        const bool erased = std::any_of(sim.sent.begin(), sim.sent.end(), [&](const SimSent& s) {
            return s.message == win::kWmIconEraseBkgnd && s.wParam == sim.draws[0].context;
        });
        EXPECT_TRUE(erased);
    }
    sim.Window(window).minimised = false;
    sim.draws.clear();
    sim.Send(window, win::kWmPaint);
    EXPECT_TRUE(sim.draws.empty()) << "a shown window paints itself as usual";
    EXPECT_EQ(sim.Send(window, win::kWmQueryDragIcon), static_cast<std::intptr_t>(dlg->m_hIcon));
}

TEST_F(MainWindow, ExitAnsweredNoChangesNothing) {
    Open();
    // The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
    // two different types, and the braced list needs one.
    for (auto ask : {+[](SimPlatform& s, WindowHandle w) { s.Click(w, IDC_BTN_EXIT); },
                     +[](SimPlatform& s, WindowHandle w) {
                         s.Send(w, WM_TRAYNOTIFY, IDI_TRAY, win::kWmRButtonDown);
                     }}) {
        // Queued first, because the question is answered inside ask(), before it returns.
        sim.Answer(win::kIdNo);
        ask(sim, window);
        const SimMessageBox& box = sim.messageBoxes.back();
        EXPECT_EQ(box.text, "确定退出吗?");
        EXPECT_EQ(box.caption, std::optional<std::string>("请确认！"));
        EXPECT_EQ(box.type, win::kMbIconQuestion | win::kMbYesNo);
        EXPECT_EQ(box.owner, window);
        EXPECT_FALSE(sim.exitStatus);
        EXPECT_EQ(sim.trayIcons.size(), 1u);
        EXPECT_TRUE(sim.windows.count(window));
    }
}

TEST_F(MainWindow, ExitAnsweredYesRemovesTheIconAndEndsWithStatusZero) {
    Open();
    // Taken before the exit, so that the comparison below shows any change the exit itself makes
    // to the registrations.
    const std::size_t hotKeys = desktop.hotKeys().size();
    sim.Answer(win::kIdYes);
    // The simulation ends the process by throwing, so nothing after that point in the click
    // handler runs, and the tray icon has to be removed before it.
    EXPECT_THROW(sim.Click(window, IDC_BTN_EXIT), SimProcessExit);
    EXPECT_EQ(sim.exitStatus, std::optional<int>(0));
    EXPECT_TRUE(sim.trayIcons.empty());
    EXPECT_FALSE(desktop.files.count(kKeySetFile)) << "ending writes no key set";
    EXPECT_EQ(desktop.hotKeys().size(), hotKeys);
}

TEST_F(MainWindow, TheExitQuestionIsAskedOnceAtATimeAndAPressWhileItIsOpenBringsItToTheFront) {
    Open();
    // A burst of right presses on the icon while the question is open: no box stacks.
    sim.answers.push_back([&](const SimMessageBox&) {
        // These presses arrive while the click below still waits for its answer. Each has to find
        // the open question and raise it: 100 presses give 100 entries in boxesBroughtToFront and
        // still one box.
        for (int press = 0; press < 100; ++press) sim.Send(window, WM_TRAYNOTIFY, IDI_TRAY, win::kWmRButtonDown);
        return win::kIdNo;
    });
    const std::size_t boxes = sim.messageBoxes.size();
    sim.Click(window, IDC_BTN_EXIT);
    EXPECT_EQ(sim.messageBoxes.size(), boxes + 1);
    EXPECT_EQ(sim.boxesBroughtToFront, std::vector<std::string>(100, "确定退出吗?"));
    // Once answered, the next press asks again, and Yes ends the program.
    sim.Answer(win::kIdYes);
    // If the answered question still counted as open, this press would only try to raise it, and
    // nothing would be thrown.
    EXPECT_THROW(sim.Send(window, WM_TRAYNOTIFY, IDI_TRAY, win::kWmRButtonDown), SimProcessExit);
    EXPECT_EQ(sim.messageBoxes.size(), boxes + 2);
    EXPECT_EQ(sim.exitStatus, std::optional<int>(0));
}

TEST_F(MainWindow, EscapeCloseBoxAndAltF4EndWithoutAQuestion) {
    const struct {
        const char* how;
        void (*end)(SimPlatform&, WindowHandle);
    } cases[] = {
        {"Escape", [](SimPlatform& s, WindowHandle w) { s.PostKey(w, win::kVkEscape); s.Pump(); }},
        {"close box", [](SimPlatform& s, WindowHandle w) { s.Send(w, win::kWmClose); s.Pump(); }},
        {"Alt+F4", [](SimPlatform& s, WindowHandle w) { s.PostKey(w, 0x73, true); s.Pump(); }},
    };
    for (const auto& c : cases) {
        // g_hotKeyList is global and outlives the window, so each round empties it before the next
        // window opens.
        g_hotKeyList.RemoveAll();
        Open();
        // With the focus in an edit control, Escape and Alt+F4 have to end the dialog from inside
        // that control too.
        sim.SetFocus(window, IDC_EDIT_HOTKEY);
        c.end(sim, window);
        EXPECT_EQ(sim.windows.count(window), 0u) << c.how;
        EXPECT_TRUE(sim.trayIcons.empty()) << c.how << ": the icon goes with the window";
        EXPECT_TRUE(sim.messageBoxes.empty()) << c.how;
        EXPECT_FALSE(desktop.files.count(kKeySetFile)) << c.how;
        EXPECT_FALSE(sim.exitStatus);
    }
}

TEST_F(MainWindow, StartUpRunsTheDialogAndEndsWhenItEnds) {
    bool runningAsMainWindow = false;
    // InitInstance runs the dialog to its end before it returns, so the check and the closing key
    // must be queued beforehand.
    sim.PostTask([&] {
        runningAsMainWindow = app.m_pMainWnd && sim.windows.count(app.m_pMainWnd->GetSafeHwnd());
        sim.PostKey(app.m_pMainWnd->GetSafeHwnd(), win::kVkEscape);
    });
    // In MFC, false from InitInstance ends the application instead of starting its message loop,
    // which fits a program whose dialog has already run.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(runningAsMainWindow);
    EXPECT_TRUE(sim.windows.empty());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(sim.trayAdds.size(), 1u);
    EXPECT_TRUE(sim.trayIcons.empty());
}

TEST_F(MainWindow, F1AsksForTheHelpFile) {
    Open();
    sim.PostKey(window, win::kVkF1);
    sim.Pump();
    EXPECT_EQ(sim.helpRequests, std::vector<WindowHandle>{window});
    // Set only after the plain F1 was counted, so the number of requests has to stay at 1.
    sim.modifierDown = true;
    sim.PostKey(window, win::kVkF1);
    sim.Pump();
    EXPECT_EQ(sim.helpRequests.size(), 1u) << "Shift, Ctrl or Alt with F1 is no help request";
}

TEST_F(MainWindow, TrayIconRecord) {
    Open();
    ASSERT_EQ(sim.trayAdds.size(), 1u);
    // The numbers are compared as literals, so a change to a resource or message constant shows up
    // here.
    const TrayIconRecord& r = sim.trayAdds[0];
    EXPECT_EQ(r.window, window);
    EXPECT_EQ(r.id, 135u);
    EXPECT_EQ(r.flags, 7u);
    EXPECT_EQ(r.callbackMessage, 0x83E8u);
    EXPECT_EQ(r.iconResource, 135u);
    EXPECT_EQ(r.iconWidth, 16);
    EXPECT_EQ(r.iconHeight, 16);
    EXPECT_EQ(r.tip, "个人系统热键设置 v1.1");
    // The size is in bytes of code page 936: eight Chinese characters at two bytes each make 16,
    // and " v1.1" adds 5.
    EXPECT_EQ(r.tip.size(), 21u);
}

// The small-icon size at each DPI, from the metric of 96 DPI as Windows scales it.
const struct {
    unsigned dpi;
    // 16 * dpi / 96: 120 gives 20 and 144 gives 24.
    int size;
} kSmallIconSizes[] = {{96, 16}, {120, 20}, {144, 24}, {192, 32}};

TEST_F(MainWindow, TrayIconIsLoadedAtTheSmallIconSizeOfTheWindowsDisplay) {
    for (const auto& c : kSmallIconSizes) {
        SCOPED_TRACE(c.dpi);
        // Set before Open(), since the icon is loaded while the window opens.
        sim.displayDpi = c.dpi;
        Open();
        const TrayIconRecord& r = sim.trayAdds.back();
        EXPECT_EQ(r.window, window);
        EXPECT_EQ(r.iconWidth, c.size);
        EXPECT_EQ(r.iconHeight, c.size);
        sim.DestroyWindowNow(window);
    }
}

TEST_F(MainWindow, DpiChangeModifiesTheIconAtTheNewSizeAndGoesOnToTheDefault) {
    Open();
    const TrayIconRecord added = sim.trayAdds.at(0);
    // Up to 144, on to 192 and back to 96: each step differs from the one before, and the last
    // shows that the icon shrinks again.
    for (const auto& c : {kSmallIconSizes[2], kSmallIconSizes[3], kSmallIconSizes[0]}) {
        SCOPED_TRACE(c.dpi);
        sim.trayModifies.clear();
        sim.Window(window).dpi = c.dpi;
        std::intptr_t result = 0;
        // Called directly because the return value matters: false leaves the message to the
        // default handling. wParam carries the DPI twice, in its low and its high word, so 144
        // gives 0x900090.
        EXPECT_FALSE(dlg->WindowProcedure(win::kWmDpiChanged, c.dpi << 16 | c.dpi, 0, result))
            << "the window system scales the dialog after the handler";
        ASSERT_EQ(sim.trayModifies.size(), 1u);
        const TrayIconRecord& r = sim.trayModifies[0];
        EXPECT_EQ(r.iconWidth, c.size);
        EXPECT_EQ(r.iconHeight, c.size);
        EXPECT_EQ(r.window, added.window);
        EXPECT_EQ(r.id, added.id);
        EXPECT_EQ(r.flags, added.flags);
        EXPECT_EQ(r.callbackMessage, added.callbackMessage);
        EXPECT_EQ(r.iconResource, added.iconResource);
        EXPECT_EQ(r.tip, added.tip);
        EXPECT_EQ(sim.trayIcons.at({window, IDI_TRAY}).iconWidth, c.size) << "the shell's icon";
    }
    EXPECT_EQ(sim.trayAdds.size(), 1u) << "a change modifies the icon, it adds none";
}

TEST_F(MainWindow, IconAddedAgainForANewTaskbarHasTheSizeOfTheDpiThen) {
    Open();
    sim.Window(window).dpi = 144;
    sim.Send(window, win::kWmDpiChanged, 144 << 16 | 144, 0);
    sim.trayIcons.clear();   // Explorer restarted: the shell forgot the icon
    sim.Send(window, SimPlatform::kTaskbarCreated);
    // One add comes from Open(), one from the taskbar message. The size is that of the window's
    // DPI by then: 16 * 144 / 96 = 24.
    ASSERT_EQ(sim.trayAdds.size(), 2u);
    EXPECT_EQ(sim.trayAdds[1].iconWidth, 24);
    EXPECT_EQ(sim.trayAdds[1].iconHeight, 24);
}

TEST_F(MainWindow, TrayLeftPressShowsOtherMessagesDoNothing) {
    Open();
    sim.Click(window, IDC_BTN_HIDE);
    const struct {
        unsigned mouse;
        bool visibleAfter;
    } cases[] = {
        {win::kWmMouseMove, false},   {win::kWmLButtonUp, false},   {win::kWmLButtonDblClk, false},
        {win::kWmRButtonUp, false},   {win::kWmMButtonDown, false}, {win::kWmLButtonDown, true},
        {win::kWmLButtonDown, true},  // already shown: stays shown
    };
    // The rows run in order on one hidden window whose state carries over, so the messages that
    // must not show it come before the first left press.
    for (const auto& c : cases) {
        EXPECT_EQ(sim.Send(window, WM_TRAYNOTIFY, IDI_TRAY, c.mouse), 0);
        EXPECT_EQ(sim.Window(window).visible, c.visibleAfter) << "mouse message " << c.mouse;
    }
    EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(MainWindow, IconIsAddedAgainWhenTheTaskbarComesBackOrOnCommand1000) {
    Open();
    sim.trayIcons.clear();   // Explorer restarted: the shell forgot the icon
    sim.Send(window, SimPlatform::kTaskbarCreated);
    EXPECT_EQ(sim.trayIcons.size(), 1u);
    EXPECT_EQ(sim.trayAdds.size(), 2u);
    // The icon is present at this point, and the command adds it all the same: the adds go from 2
    // to 3.
    sim.Click(window, ID_ADD_TRAY_ICON);
    EXPECT_EQ(sim.trayAdds.size(), 3u);
    EXPECT_EQ(sim.trayAdds.back().window, window);
    EXPECT_EQ(sim.trayAdds.back().id, 135u);
}

TEST_F(MainWindow, MissingIconResourcesAreNotReported) {
    sim.iconResources.clear();
    Open();
    EXPECT_EQ(dlg->m_hIcon, 0u);
    ASSERT_EQ(sim.trayAdds.size(), 1u);
    EXPECT_EQ(sim.trayAdds[0].flags, 7u);
    EXPECT_TRUE(sim.messageBoxes.empty());
}

TEST_F(MainWindow, ApplicationTitleIsTheExecutableName) {
    // The executable's name is given when the platform is made, so this test builds its own
    // platform, application and dialog beside the fixture's. Only the last extension is dropped:
    // HotKeys.v2.exe gives HotKeys.v2.
    SimPlatform renamed(desktop, u"D:\\x\\HotKeys.v2.exe");
    DescribeKeyrunnerResources(renamed);
    CHotKeyApp renamedApp(renamed);
    CHotKeyDlg d(renamedApp);
    renamedApp.m_pMainWnd = &d;
    const WindowHandle w = renamed.OpenDialog(d, IDD_HOTKEY_DIALOG);
    // No key or path has been entered, so the click ends in a message box, whose caption is the
    // title under test.
    renamed.Click(w, IDC_BTN_ADD);
    EXPECT_EQ(renamed.messageBoxes.back().caption, std::optional<std::string>("HotKeys.v2"));
    g_hotKeyList.RemoveAll();
}

}  // namespace
