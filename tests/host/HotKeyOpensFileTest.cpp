// The hotkey message in the main dialog: a file that cannot be opened is told, the other
// hotkeys keep working while that box is open, and a held key opens its file once.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/HeldHotKeys.h"

namespace {

constexpr unsigned kF5 = 0x74;
constexpr unsigned kF6 = 0x75;

class HotKeyOpensFile : public DialogTest {
protected:
    // A full press of Ctrl plus the key: down, the hotkey handled, up, and the look for
    // the release that the timer makes.
    void PressAndRelease(unsigned virtualKey) {
        desktop.keysDown.insert(virtualKey);
        ASSERT_TRUE(desktop.PressHotKey(win::kModControl, virtualKey));
        sim.Pump();
        desktop.keysDown.erase(virtualKey);
        sim.FireTimers();
        sim.Pump();
    }
};

TEST_F(HotKeyOpensFile, AFileThatCannotBeOpenedIsNamedWithTheSystemsReason) {
    Open();
    AddBinding("D:\\Tools\\gone.exe", kF5);
    const struct {
        unsigned long error;
        const char* text;
    } cases[] = {
        {win::kErrorFileNotFound, "无法打开：D:\\Tools\\gone.exe\n系统找不到指定的文件。"},
        {win::kErrorNoAssociation, "无法打开：D:\\Tools\\gone.exe\n没有应用程序与此操作的指定文件有关联。"},
        {9999, "无法打开：D:\\Tools\\gone.exe"},   // the system has no text for it
    };
    for (const bool hidden : {false, true}) {
        if (hidden) sim.Click(window, IDC_BTN_HIDE);
        for (const auto& c : cases) {
            sim.shellFailures["D:\\Tools\\gone.exe"] = c.error;
            const std::size_t boxes = sim.messageBoxes.size();
            PressAndRelease(kF5);
            ASSERT_EQ(BoxTextsSince(boxes), std::vector<std::string>{c.text});
            const SimMessageBox& box = sim.messageBoxes.back();
            EXPECT_EQ(box.owner, window) << "owned by the main window, shown or hidden";
            EXPECT_EQ(box.caption, std::optional<std::string>("Keyrunner"));
            EXPECT_EQ(box.type, win::kMbOk | win::kMbIconExclamation);
            EXPECT_EQ(sim.Window(window).visible, !hidden) << "the window stays as it was";
        }
    }
    sim.shellFailures.clear();
    const std::size_t boxes = sim.messageBoxes.size();
    PressAndRelease(kF5);
    EXPECT_EQ(sim.messageBoxes.size(), boxes) << "a file that opens is not told";
}

TEST_F(HotKeyOpensFile, OtherHotkeysKeepWorkingWhileTheBoxOfAFailureIsOpen) {
    Open();
    AddBinding("D:\\Tools\\gone.exe", kF5);
    AddBinding("C:\\Tools\\marker.exe", kF6);
    sim.shellFailures["D:\\Tools\\gone.exe"] = win::kErrorFileNotFound;
    std::vector<std::string> openedWhileBoxOpen;
    sim.answers.push_back([&](const SimMessageBox&) {
        PressAndRelease(kF6);   // pumped by the box's own loop
        for (const SimOpened& opened : sim.opened) openedWhileBoxOpen.push_back(opened.file);
        return win::kIdOk;
    });
    PressAndRelease(kF5);
    EXPECT_EQ(openedWhileBoxOpen,
              (std::vector<std::string>{"D:\\Tools\\gone.exe", "C:\\Tools\\marker.exe"}));
}

TEST_F(HotKeyOpensFile, APressWhoseBoxIsOpenBringsItToTheFrontAndStacksNoOther) {
    Open();
    AddBinding("D:\\Tools\\gone.exe", kF5);
    AddBinding("D:\\Tools\\lost.exe", kF6);
    sim.shellFailures["D:\\Tools\\gone.exe"] = win::kErrorFileNotFound;
    sim.shellFailures["D:\\Tools\\lost.exe"] = win::kErrorFileNotFound;
    const std::string gone = "无法打开：D:\\Tools\\gone.exe\n系统找不到指定的文件。";
    const std::string lost = "无法打开：D:\\Tools\\lost.exe\n系统找不到指定的文件。";
    // While F5's box is open, 1,000 presses of F5 and then F6, whose own box takes 1,000 more
    // of both keys.
    std::size_t opensWhileOpen = 0;
    // The user lets go of the key that opened the box.
    const auto letGo = [&] {
        desktop.keysDown.clear();
        sim.FireTimers();
        sim.Pump();
    };
    sim.answers.push_back([&](const SimMessageBox&) {
        letGo();
        const std::size_t opens = sim.opened.size();
        for (int press = 0; press < 1000; ++press) PressAndRelease(kF5);
        opensWhileOpen += sim.opened.size() - opens;
        sim.answers.push_back([&](const SimMessageBox&) {
            letGo();
            for (int press = 0; press < 1000; ++press) {
                PressAndRelease(kF5);
                PressAndRelease(kF6);
            }
            return win::kIdOk;
        });
        PressAndRelease(kF6);
        EXPECT_EQ(sim.openBoxes.size(), 1u) << "F6's box is not gone";
        return win::kIdOk;
    });
    const std::size_t boxes = sim.messageBoxes.size();
    PressAndRelease(kF5);
    EXPECT_EQ(BoxTextsSince(boxes), (std::vector<std::string>{gone, lost}));
    EXPECT_EQ(opensWhileOpen, 0u) << "a press whose box is open tried the file again";
    std::size_t toFront[2] = {0, 0};
    for (const std::string& text : sim.boxesBroughtToFront) ++toFront[text == lost];
    EXPECT_EQ(toFront[0], 2000u);
    EXPECT_EQ(toFront[1], 1000u);

    // Once closed, the next press tries again and shows its box.
    PressAndRelease(kF5);
    EXPECT_EQ(sim.messageBoxes.back().text, gone);
    EXPECT_EQ(sim.messageBoxes.size(), boxes + 3);
}

TEST_F(HotKeyOpensFile, AHeldKeyOpensItsFileOnceAndAgainAfterItsRelease) {
    Open();
    AddBinding("C:\\a.exe", kF5);
    AddBinding("C:\\b.exe", kF6);
    desktop.keysDown = {kF5};
    for (int keyDown = 0; keyDown < 40; ++keyDown) desktop.PressHotKey(win::kModControl, kF5);
    sim.Pump();
    ASSERT_EQ(sim.opened.size(), 1u) << "40 auto-repeat key-downs without a key-up";
    EXPECT_EQ(sim.timers.count({window, kHeldKeyTimer}), 1u) << "it looks for the release";
    sim.FireTimers();
    sim.Pump();
    desktop.PressHotKey(win::kModControl, kF5);
    sim.Pump();
    EXPECT_EQ(sim.opened.size(), 1u) << "still held";

    PressAndRelease(kF6);
    ASSERT_EQ(sim.opened.size(), 2u) << "another key opens its file while F5 is held";
    EXPECT_EQ(sim.opened[1].file, "C:\\b.exe");

    desktop.keysDown.clear();
    sim.FireTimers();
    sim.Pump();
    EXPECT_TRUE(sim.timers.empty()) << "no key held, no timer";
    PressAndRelease(kF5);
    ASSERT_EQ(sim.opened.size(), 3u) << "a new press after the release opens again";
    EXPECT_EQ(sim.opened[2].file, "C:\\a.exe");
}

}  // namespace
