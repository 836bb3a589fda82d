// Delete pressed in the list: what a double-click on the selected line does, and nothing
// at all without a selected line or outside the list.
#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

// SetUp leaves three lines with identifiers 1000, 1001 and 1002 on F2, F3 and F4, so removing the
// middle one shows whether its neighbours keep their identifiers and hotkeys.
class DeleteKey : public DialogTest {
protected:
    void SetUp() override {
        Open();
        AddBinding("C:\\a.exe", 0x71);
        AddBinding("C:\\b.exe", 0x72);
        AddBinding("C:\\c.exe", 0x73);
    }
    // Selects the line (or none, -1), puts the focus there and presses Delete.
    std::vector<std::string> PressDelete(std::optional<int> focus, int selection) {
        // The three adds in SetUp have already shown boxes, so only those from this index on
        // belong to the key press.
        const std::size_t before = sim.messageBoxes.size();
        sim.Control(window, IDC_LIST_KEYS).selection = selection;
        sim.SetFocus(window, focus);
        sim.PostKey(window, win::kVkDelete);
        sim.Pump();
        return BoxTextsSince(before);
    }
};

TEST_F(DeleteKey, OnASelectedLineAsksAndOnYesDeletesThatLineAndSaves) {
    // The answer must be waiting before the press, because the question is shown and answered
    // inside PressDelete.
    sim.Answer(win::kIdYes);
    const std::size_t before = sim.messageBoxes.size();
    EXPECT_EQ(PressDelete(IDC_LIST_KEYS, 1), (std::vector<std::string>{kDeleteQuestion, kSaved}));
    // The index taken before the press now names the first box it raised, the question; the save's
    // box follows it.
    const SimMessageBox& question = sim.messageBoxes[before];
    EXPECT_EQ(question.caption, std::optional<std::string>("请确认！"));
    EXPECT_EQ(question.type, win::kMbIconQuestion | win::kMbYesNo);
    EXPECT_EQ(question.owner, window);
    EXPECT_EQ(ListIds(), (std::vector<int>{1000, 1002}));
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"文件：a.exe   热键：F2", "文件：c.exe   热键：F4"}));
    EXPECT_FALSE(desktop.IsHeld(win::kModControl, 0x72)) << "its hotkey is unregistered";
    EXPECT_TRUE(desktop.IsHeld(win::kModControl, 0x71));
    EXPECT_TRUE(desktop.IsHeld(win::kModControl, 0x73));
    ASSERT_TRUE(desktop.files.count(kKeySetFile));
    EXPECT_NE(desktop.files[kKeySetFile].find("KeySetCount=2"), std::string::npos);
    // Positions close up while identifiers do not: F4 moves from position 2 to position 1 but is
    // still 1002.
    EXPECT_NE(desktop.files[kKeySetFile].find("VK_1=F4"), std::string::npos);
}

TEST_F(DeleteKey, ChangesNothingWhenRefusedWithoutASelectionOrOutsideTheList) {
    const struct {
        const char* what;
        std::optional<int> focus;
        int selection;
        std::optional<int> answer;   // none: no question may be asked
        std::vector<std::string> boxes;
    } cases[] = {
        {"answered No", IDC_LIST_KEYS, 0, win::kIdNo, {kDeleteQuestion}},
        {"no line selected", IDC_LIST_KEYS, win::kLbErr, std::nullopt, {}},
        {"in the key box", IDC_EDIT_HOTKEY, 0, std::nullopt, {}},
        {"in the path box", IDC_EDIT_PATH, 0, std::nullopt, {}},
        {"on a button", IDC_BTN_ADD, 0, std::nullopt, {}},
        {"no focus", std::nullopt, 0, std::nullopt, {}},
    };
    // The rows share one dialog, so a row that deleted or saved something would also spoil the
    // rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the first row queues an answer, and its question uses that answer up.
        if (c.answer) sim.Answer(*c.answer);
        EXPECT_EQ(PressDelete(c.focus, c.selection), c.boxes);
        EXPECT_EQ(ListIds(), (std::vector<int>{1000, 1001, 1002}));
        EXPECT_EQ(ListLines().size(), 3u);
        EXPECT_TRUE(desktop.IsHeld(win::kModControl, 0x72));
        // Delete pressed in the key box must not be taken for a hotkey name either.
        EXPECT_EQ(KeyBox(), "");
        EXPECT_FALSE(desktop.files.count(kKeySetFile)) << "nothing is written";
    }
}

}  // namespace
