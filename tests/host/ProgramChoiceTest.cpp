// A program whose path the ANSI code page cannot hold ("C:\Games\한글\x.exe" on Chinese
// Windows) is bound by its short (8.3) form, which names the same file in the code page;
// where the volume keeps no short names it cannot be bound, and the choice says so.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/ProgramChoice.h"

namespace {

constexpr const char* kCannotKeep =
    "对不起，程序的路径含有KeySet.ini无法保存的字符，请移动程序或修改名称后重新选择！";

TEST(ProgramChoice, APathTheCodePageHoldsIsKeptElseItsShortFormElseNothing) {
    const struct {
        const char* what;
        unsigned codePage;
        std::u16string chosen;
        std::u16string shortForm;   // the chosen path again: the volume keeps no short names
        std::optional<ChosenProgram> kept;
    } cases[] = {
        {"ASCII", 936, u"C:\\Tools\\a.exe", u"C:\\Tools\\a.exe", ChosenProgram{"C:\\Tools\\a.exe", "a.exe"}},
        {"Chinese at 936, short form there but not used", 936, u"C:\\热键\\记事本.lnk", u"C:\\D5~1\\BC~1.LNK",
         ChosenProgram{"C:\\热键\\记事本.lnk", "记事本.lnk"}},
        {"a folder 936 lacks", 936, u"C:\\Games\\한글\\x.exe", u"C:\\Games\\__~1\\x.exe",
         ChosenProgram{"C:\\Games\\__~1\\x.exe", "x.exe"}},
        {"a long name in such a folder: the chosen name where 936 holds it", 936,
         u"C:\\Games\\한글\\Long Program.exe", u"C:\\Games\\__~1\\LONGPR~1.EXE",
         ChosenProgram{"C:\\Games\\__~1\\LONGPR~1.EXE", "Long Program.exe"}},
        {"a file name 936 lacks: the short one in the list", 936, u"D:\\emoji😀.exe", u"D:\\EMOJI~1.EXE",
         ChosenProgram{"D:\\EMOJI~1.EXE", "EMOJI~1.EXE"}},
        {"a short form with characters of 936", 936, u"C:\\한글\\长名字的程序.exe", u"C:\\__~1\\长名字~1.EXE",
         ChosenProgram{"C:\\__~1\\长名字~1.EXE", "长名字的程序.exe"}},
        {"no short names on the volume", 936, u"C:\\Games\\한글\\x.exe", u"C:\\Games\\한글\\x.exe",
         std::nullopt},
        {"a short form that 936 cannot hold either", 936, u"C:\\Games\\한글\\x.exe",
         u"C:\\Games\\한~1\\x.exe", std::nullopt},
        {"the file is gone: no short form at all", 936, u"C:\\Games\\한글\\x.exe", u"", std::nullopt},
        {"the system's code page decides: 1252 holds é", 1252, u"C:\\Café\\x.exe", u"C:\\CAF~1\\x.exe",
         ChosenProgram{"C:\\Caf\xE9\\x.exe", "x.exe"}},
        {"1252 lacks Chinese", 1252, u"C:\\热键\\x.exe", u"C:\\D5~1\\x.exe",
         ChosenProgram{"C:\\D5~1\\x.exe", "x.exe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimDesktop desktop;
        SimPlatform sim(desktop, u"C:\\Tools\\Keyrunner.exe", c.codePage);
        desktop.shortNames[c.chosen] = c.shortForm;
        const std::u16string name = c.chosen.substr(c.chosen.find_last_of(u'\\') + 1);
        const auto kept = ProgramToBind(OpenFileAnswer{c.chosen, name}, sim, sim);
        ASSERT_EQ(kept.has_value(), c.kept.has_value());
        if (!kept) continue;
        EXPECT_EQ(kept->path, c.kept->path);
        EXPECT_EQ(kept->fileName, c.kept->fileName);
    }
}

class ProgramOutsideTheCodePage : public DialogTest {};

TEST_F(ProgramOutsideTheCodePage, TheShortFormIsShownBoundSavedAndOpened) {
    const std::u16string chosen = u"C:\\Games\\한글\\x.exe";
    desktop.shortNames[chosen] = u"C:\\Games\\__~1\\x.exe";
    Open();
    ChooseProgram(chosen);
    EXPECT_EQ(PathBox(), "C:\\Games\\__~1\\x.exe") << "the box shows what is kept";
    PressInKeyBox(0x74);
    const std::size_t before = sim.messageBoxes.size();
    sim.Click(window, IDC_BTN_ADD);
    EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{"热键设置成功！"});
    ASSERT_EQ(g_hotKeyList.GetCount(), 1u);
    EXPECT_EQ(g_hotKeyList.GetAt(0).strKeyName, "C:\\Games\\__~1\\x.exe");
    EXPECT_EQ(ListLines(), std::vector<std::string>{"文件：x.exe   热键：F5"});

    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_NE(desktop.files[kKeySetFile].find("\r\nF5=C:\\Games\\__~1\\x.exe\r\n"), std::string::npos)
        << desktop.files[kKeySetFile];
    desktop.PressHotKey(win::kModControl, 0x74);
    sim.Pump();
    ASSERT_FALSE(sim.opened.empty());
    EXPECT_EQ(sim.opened.back().file, "C:\\Games\\__~1\\x.exe");
}

TEST_F(ProgramOutsideTheCodePage, WithoutAShortFormTheChoiceIsRefusedAndNothingAdded) {
    desktop.shortNames[u"C:\\Games\\한글\\x.exe"] = u"C:\\Games\\한글\\x.exe";
    Open();
    ChooseProgram(std::string("C:\\Tools\\a.exe"));   // a choice before, replaced by the refused one
    PressInKeyBox(0x74);
    const std::size_t before = sim.messageBoxes.size();
    ChooseProgram(u"C:\\Games\\한글\\x.exe");
    EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{kCannotKeep});
    EXPECT_EQ(sim.messageBoxes.back().caption, sim.ApplicationTitle());
    EXPECT_EQ(sim.messageBoxes.back().type, win::kMbOk | win::kMbIconExclamation);
    EXPECT_EQ(PathBox(), "") << "no choice is left";
    EXPECT_EQ(KeyBox(), "F5") << "the captured key stays";

    sim.Click(window, IDC_BTN_ADD);
    EXPECT_EQ(sim.messageBoxes.back().text, "请选择快捷键需要启动的程序！");
    EXPECT_EQ(g_hotKeyList.GetCount(), 0u);
    EXPECT_TRUE(ListLines().empty());
    EXPECT_FALSE(desktop.IsHeld(win::kModControl, 0x74)) << "nothing was registered";
}

}  // namespace
