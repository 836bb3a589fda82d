// The menu of a line of the list: both choices, the binding's own checked; opened by a
// right-click on a line or by the keyboard on the selected one, nowhere else; the choice
// saved, kept at the next start and dropped with its binding.
#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

constexpr unsigned kF5 = 0x74;
constexpr unsigned kF6 = 0x75;
constexpr const char* kStartEachTime = "每次都启动新的程序";
constexpr const char* kSwitchIfRunning = "程序已运行时切换到它";

class ListLineMenu : public DialogTest {
protected:
    static std::intptr_t ScreenParam(ScreenPoint point) {
        return static_cast<std::intptr_t>((static_cast<std::uint32_t>(point.y & 0xFFFF) << 16) |
                                          static_cast<std::uint32_t>(point.x & 0xFFFF));
    }
    static constexpr std::intptr_t kFromKeyboard = static_cast<std::intptr_t>(static_cast<std::uint32_t>(0xFFFFFFFF));
    // WM_CONTEXTMENU as the window system sends it for a control.
    void AskForMenu(int controlId, std::intptr_t where) {
        sim.Send(window, win::kWmContextMenu, sim.ControlWindow(window, controlId), where);
    }
    void RightClickLine(int line) { AskForMenu(IDC_LIST_KEYS, ScreenParam(SimPlatform::PointOnLine(line))); }
    // The next menu answers with the choice of that text.
    void Choose(const char* text) {
        sim.menuAnswers.push_back([text](const SimMenu& menu) {
            for (std::size_t i = 0; i < menu.texts.size(); ++i)
                if (menu.texts[i] == text) return menu.commands[i];
            ADD_FAILURE() << "no choice " << text;
            return 0u;
        });
    }
    std::vector<IfRunning> Choices() {
        std::vector<IfRunning> choices;
        for (const HotKeyItem& item : g_hotKeyList) choices.push_back(item.eIfRunning);
        return choices;
    }
    std::string File() { return desktop.files[kKeySetFile]; }
};

TEST_F(ListLineMenu, ARightClickOnALineOffersBothChoicesWithItsOwnChecked) {
    Open();
    AddBinding("C:\\a.exe", kF5);
    AddBinding("C:\\b.exe", kF6);
    RightClickLine(1);
    ASSERT_EQ(sim.menus.size(), 1u);
    const SimMenu& menu = sim.menus[0];
    EXPECT_EQ(menu.texts, (std::vector<std::string>{kStartEachTime, kSwitchIfRunning}));
    EXPECT_EQ(menu.shownTexts, (std::vector<std::u16string>{u"每次都启动新的程序", u"程序已运行时切换到它"}));
    EXPECT_EQ(menu.checked, (std::vector<bool>{true, false})) << "the default: start each time";
    EXPECT_EQ(menu.owner, window);
    EXPECT_EQ(menu.point.y, SimPlatform::PointOnLine(1).y) << "where the user clicked";
    EXPECT_EQ(sim.Control(window, IDC_LIST_KEYS).selection, 1) << "the line the menu is for";
    EXPECT_EQ(Choices(), (std::vector<IfRunning>{IfRunning::StartEachTime, IfRunning::StartEachTime}))
        << "a menu left without a choice changes nothing";

    Choose(kSwitchIfRunning);
    RightClickLine(1);
    EXPECT_EQ(Choices(), (std::vector<IfRunning>{IfRunning::StartEachTime, IfRunning::SwitchToIt}));
    RightClickLine(1);
    EXPECT_EQ(sim.menus.back().checked, (std::vector<bool>{false, true}));
    Choose(kStartEachTime);
    RightClickLine(1);
    EXPECT_EQ(Choices(), (std::vector<IfRunning>{IfRunning::StartEachTime, IfRunning::StartEachTime}));
    EXPECT_TRUE(desktop.files.find(kKeySetFile) == desktop.files.end())
        << "the choice reaches the file with the next save, as a new binding does";
}

TEST_F(ListLineMenu, TheKeyboardOpensItForTheSelectedLineOnlyAndNothingElseOpensIt) {
    Open();
    AskForMenu(IDC_LIST_KEYS, ScreenParam(SimPlatform::PointOnLine(0)));
    AskForMenu(IDC_LIST_KEYS, kFromKeyboard);
    EXPECT_TRUE(sim.menus.empty()) << "an empty list has no line";

    AddBinding("C:\\a.exe", kF5);
    AddBinding("C:\\b.exe", kF6);
    AskForMenu(IDC_LIST_KEYS, kFromKeyboard);
    RightClickLine(2);
    AskForMenu(IDC_LIST_KEYS, ScreenParam({SimPlatform::kListRight + 5, SimPlatform::PointOnLine(0).y}));
    AskForMenu(IDC_EDIT_PATH, ScreenParam(SimPlatform::PointOnLine(0)));
    AskForMenu(IDC_EDIT_HOTKEY, kFromKeyboard);
    EXPECT_TRUE(sim.menus.empty()) << "no line selected, below the last line, beside it, other controls";
    EXPECT_EQ(sim.Control(window, IDC_LIST_KEYS).selection, win::kLbErr);

    sim.Control(window, IDC_LIST_KEYS).selection = 0;
    Choose(kSwitchIfRunning);
    AskForMenu(IDC_LIST_KEYS, kFromKeyboard);
    ASSERT_EQ(sim.menus.size(), 1u);
    EXPECT_EQ(sim.menus[0].point.y, SimPlatform::kListTop + SimPlatform::kListLineHeight)
        << "under the selected line";
    EXPECT_EQ(Choices(), (std::vector<IfRunning>{IfRunning::SwitchToIt, IfRunning::StartEachTime}));
}

TEST_F(ListLineMenu, TheChoiceIsSavedKeptAtTheNextStartAndDroppedWithItsBinding) {
    Open();
    AddBinding("C:\\a.exe", kF5);
    AddBinding("C:\\b.exe", kF6);
    sim.Click(window, IDC_BTN_SAVE);
    const std::string allAtTheDefault = File();
    EXPECT_EQ(allAtTheDefault.find("IfRunning"), std::string::npos);
    Choose(kSwitchIfRunning);
    RightClickLine(0);
    Choose(kSwitchIfRunning);
    RightClickLine(1);
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_EQ(File(), allAtTheDefault + "[IfRunning]\r\nF5=Switch\r\nF6=Switch\r\n");

    Close();
    Open();
    EXPECT_EQ(Choices(), (std::vector<IfRunning>{IfRunning::SwitchToIt, IfRunning::SwitchToIt}));
    RightClickLine(0);
    EXPECT_EQ(sim.menus.back().checked, (std::vector<bool>{false, true}));

    sim.Answer(win::kIdYes);
    DoubleClickLine(0);
    EXPECT_NE(File().find("[IfRunning]\r\nF6=Switch\r\n"), std::string::npos);
    EXPECT_EQ(File().find("F5=Switch"), std::string::npos) << "dropped with its binding";
    Close();
    Open();
    EXPECT_EQ(Choices(), std::vector<IfRunning>{IfRunning::SwitchToIt});
    // A new binding of the deleted key starts each time.
    AddBinding("C:\\c.exe", kF5);
    EXPECT_EQ(Choices(), (std::vector<IfRunning>{IfRunning::SwitchToIt, IfRunning::StartEachTime}));
}

}  // namespace
