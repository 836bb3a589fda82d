// The notification-area icon where the shell does not take it at once: started from the Run
// key at logon, the program may add its icon while the taskbar does not answer yet, and
// TaskbarCreated also comes when the display's scale changes while the shell has the icon.
#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

class TrayIcon : public DialogTest {
protected:
    bool HasIcon() { return sim.trayIcons.count({window, IDI_TRAY}) > 0; }
    bool Retrying() { return sim.timers.count({window, kTrayIconTimer}) > 0; }
    // Lets the retry timer fire until the icon is there; how many times it fired.
    int FireUntilTheIconIsThere(int patience = 20) {
        int fired = 0;
        while (!HasIcon() && Retrying() && fired < patience) {
            sim.FireTimers();
            sim.Pump();
            ++fired;
        }
        return fired;
    }
};

TEST_F(TrayIcon, RefusedAtStartTheIconIsAddedAgainEveryFewSecondsUntilItIsThere) {
    const struct {
        unsigned refusedCalls;   // each try is an add and a modify
        int tries;
    } cases[] = {{2, 1}, {3, 2}, {10, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusedCalls);
        sim.trayCallsRefused = c.refusedCalls;
        sim.trayAdds.clear();
        Open();
        EXPECT_FALSE(HasIcon());
        ASSERT_TRUE(Retrying()) << "no second try";
        const unsigned interval = sim.timers.at({window, kTrayIconTimer});
        EXPECT_GE(interval, 1000u) << "a few seconds apart";
        EXPECT_LE(interval, 10000u) << "a few seconds apart";
        EXPECT_EQ(FireUntilTheIconIsThere(), c.tries);
        ASSERT_TRUE(HasIcon());
        EXPECT_FALSE(Retrying()) << "the timer goes once the icon is there";
        EXPECT_EQ(sim.trayIcons.at({window, IDI_TRAY}).tip, "个人系统热键设置 v1.1");
        EXPECT_EQ(sim.trayAdds.size(), static_cast<std::size_t>(c.tries + 1));
        EXPECT_TRUE(sim.messageBoxes.empty()) << "nothing is reported";
        Close();
    }
}

// An add that timed out may leave the icon all the same: the next try's add fails as the
// shell has it, and its modify finds it.
TEST_F(TrayIcon, AnAddThatTimedOutButLeftTheIconEndsTheRetriesByAModify) {
    sim.trayCallsRefused = 2;
    sim.refusedAddsStillAdd = true;
    Open();
    ASSERT_TRUE(HasIcon());
    ASSERT_TRUE(Retrying());
    sim.trayModifies.clear();
    sim.FireTimers();
    sim.Pump();
    EXPECT_FALSE(Retrying());
    EXPECT_EQ(sim.trayIcons.size(), 1u);
    EXPECT_EQ(sim.trayModifies.size(), 1u) << "the icon the shell has is modified";
    EXPECT_EQ(sim.trayAdds.size(), 2u);
}

TEST_F(TrayIcon, TaskbarCreatedAddsTheIconOrModifiesTheOneTheShellHas) {
    Open();
    sim.trayIcons.at({window, IDI_TRAY}).tip = "another tip";   // the shell's copy, changed
    sim.trayIcons.at({window, IDI_TRAY}).iconWidth = 99;
    sim.Send(window, SimPlatform::kTaskbarCreated);
    ASSERT_TRUE(HasIcon());
    EXPECT_EQ(sim.trayIcons.at({window, IDI_TRAY}).tip, "个人系统热键设置 v1.1")
        << "the icon the shell has is not modified";
    EXPECT_EQ(sim.trayIcons.at({window, IDI_TRAY}).iconWidth, 16);
    EXPECT_FALSE(Retrying());

    sim.trayIcons.clear();   // Explorer restarted, and does not answer at first
    sim.trayCallsRefused = 4;
    sim.Send(window, SimPlatform::kTaskbarCreated);
    EXPECT_FALSE(HasIcon());
    ASSERT_TRUE(Retrying());
    EXPECT_EQ(FireUntilTheIconIsThere(), 2);
    EXPECT_TRUE(HasIcon());
    EXPECT_FALSE(Retrying());
}

// Without an icon the window still hides: a second start brings it back.
TEST_F(TrayIcon, WhileThereIsNoIconHideStillHidesAndASecondStartShowsTheWindow) {
    sim.trayCallsRefused = 1000;
    Open();
    ASSERT_FALSE(HasIcon());
    sim.Click(window, IDC_BTN_HIDE);
    EXPECT_FALSE(sim.Window(window).visible);
    EXPECT_TRUE(sim.messageBoxes.empty());
    sim.AskRunningCopyToShow();
    sim.Pump();
    EXPECT_TRUE(sim.Window(window).visible);
    EXPECT_TRUE(Retrying()) << "the icon is still sought";
}

}  // namespace
