// What the window system is given to show, on systems of each ANSI code page: the
// program's texts read as written (936 Simplified and 950 Traditional Chinese, 1252
// Western, 65001 UTF-8), the paths and names in the system's own code page.
#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

// A system's code page and a name in it that is not ASCII, as a file's name is.
struct CodePageCase {
    unsigned codePage;
    // Bytes in the code page above, while shownName is the same name in UTF-16. Café thus ends in
    // one byte, E9, under 1252 and in two, C3 A9, under 65001.
    std::string name;
    std::u16string shownName;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter, where
// it would otherwise print the bytes of the struct.
void PrintTo(const CodePageCase& c, std::ostream* out) { *out << "code page " << c.codePage; }

class TextsOnAnyCodePage : public DialogTest, public ::testing::WithParamInterface<CodePageCase> {
protected:
    // The base class is built first and needs the code page. GetParam is static, so it can be
    // called before the parameter interface is constructed.
    TextsOnAnyCodePage() : DialogTest(GetParam().codePage) {}
    const std::string& Name() const { return GetParam().name; }
    const std::u16string& ShownName() const { return GetParam().shownName; }

    using Boxes = std::vector<std::pair<std::u16string, std::u16string>>;   // text, caption

    // The boxes shown since `before`, as the window system shows them.
    Boxes ShownBoxesSince(std::size_t before) {
        Boxes boxes;
        for (std::size_t i = before; i < sim.messageBoxes.size(); ++i)
            boxes.emplace_back(sim.messageBoxes[i].shownText, sim.messageBoxes[i].shownCaption);
        return boxes;
    }
};

TEST_P(TextsOnAnyCodePage, TheAboutItemOfTheSystemMenu) {
    Open();
    EXPECT_EQ(sim.Window(window).shownSystemMenu,
              (std::vector<std::u16string>{u"-", u"关于 Keyrunner(&A)..."}));
}

TEST_P(TextsOnAnyCodePage, TheBoxesOfEntryEditingAndTheListLine) {
    const std::u16string title = u"Keyrunner";
    const std::u16string confirm = u"请确认！";
    // Takes Ctrl+F6 before the dialog opens, so that adding F6 below is turned down as a
    // duplicate.
    sim.desktop.RegisterHotKey(sim, 0x999, 1, win::kModControl, 0x75);   // F6, held elsewhere
    Open();

    std::size_t before = sim.messageBoxes.size();
    // Four clicks on Add walk through its outcomes in order: no program chosen, no key entered, F6
    // refused, F5 accepted.
    sim.Click(window, IDC_BTN_ADD);
    ChooseProgram("C:\\Tools\\" + Name() + ".exe");
    sim.Click(window, IDC_BTN_ADD);
    PressInKeyBox(0x75);
    sim.Click(window, IDC_BTN_ADD);
    PressInKeyBox(0x74);
    sim.Click(window, IDC_BTN_ADD);
    sim.Click(window, IDC_BTN_SAVE);
    // The change falls between two saves, so the second one raises two boxes: the success and the
    // notice about the .bak copy.
    desktop.files[kKeySetFile] += "[Mine]\r\nkept=yes\r\n";   // changed by hand meanwhile
    sim.Click(window, IDC_BTN_SAVE);
    // The answer is queued before the action, since the box asks during the double click. No keeps
    // the entry, which the list check below relies on, and the No to the exit question keeps the
    // dialog open for the last save.
    sim.Answer(win::kIdNo);
    DoubleClickLine(0);
    sim.Answer(win::kIdNo);
    sim.Click(window, IDC_BTN_EXIT);
    desktop.readOnlyFiles.insert(kKeySetFile);
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_EQ(ShownBoxesSince(before),
              (Boxes{{u"请选择快捷键需要启动的程序！", title},
                     {u"请输入启动程序的快捷键！", title},
                     {u"对不起，热键设置错误，可能重复了，请重新设置！", title},
                     {u"热键设置成功！", title},
                     {u"热键保存成功，下次启动将自动注册保存的热键！", title},
                     {u"热键保存成功，下次启动将自动注册保存的热键！", title},
                     {u"KeySet.ini在程序运行期间被其他程序修改过，修改后的内容已另存为KeySet.ini.bak。", title},
                     {u"确定删除吗?", confirm},
                     {u"确定退出吗?", confirm},
                     {u"热键保存失败，请检查KeySet.ini是否可写！", title}}));
    EXPECT_EQ(sim.Control(window, IDC_LIST_KEYS).shownItems,
              std::vector<std::u16string>{u"文件：" + ShownName() + u".exe   热键：F5"});

    // Starts a new count, leaving the ten boxes above out of the next comparison.
    before = sim.messageBoxes.size();
    sim.Click(window, IDC_BTN_AUTORUN);
    // Both hives must refuse, because a refusal by the machine's alone is made good in the user's.
    desktop.machineRegistry.denyKeyCreate = true;
    desktop.userRegistry.denyKeyCreate = true;
    sim.Click(window, IDC_BTN_AUTORUN);
    EXPECT_EQ(ShownBoxesSince(before),
              (Boxes{{u"恭喜你,添加成功", title}, {u"添加失败，可能是权限问题！", title}}));
}

TEST_P(TextsOnAnyCodePage, TheLoadReportAndTheFileThatCannotBeOpened) {
    const std::string path = "D:\\" + Name() + ".exe";
    // F5 is valid and its path and description carry the name in the system's bytes. F13 lies
    // outside F2 to F12, so it lands in the load report, yet its line "notes" is still listed.
    desktop.files[kKeySetFile] =
        "[Count]\r\nKeySetCount=2\r\n[VK]\r\nVK_0=F5\r\nVK_1=F13\r\n[HotKey]\r\nF5=1000\r\nF13=1001\r\n"
        "[KeyName]\r\nF5=" + path + "\r\nF13=D:\\x.exe\r\n"
        "[KeyDesc]\r\nF5=文件：" + Name() + ".exe   热键：F5\r\nF13=notes\r\n";
    sim.shellFailures[path] = win::kErrorFileNotFound;
    sim.systemErrorTexts[win::kErrorFileNotFound] = "The system cannot find the file specified.";
    Open();
    sim.Pump();
    // Ctrl+F5 starts the program whose path was set to fail, which raises the second box.
    desktop.PressHotKey(win::kModControl, 0x74);
    sim.Pump();
    // Counting from 0 takes in the load report, which appears without a click.
    EXPECT_EQ(ShownBoxesSince(0),
              (Boxes{{u"以下热键未能注册：\nCtrl+F13（不是F2到F12的功能键）", u"Keyrunner"},
                     {u"无法打开：D:\\" + ShownName() + u".exe\nThe system cannot find the file specified.",
                      u"Keyrunner"}}));
    EXPECT_EQ(sim.Control(window, IDC_LIST_KEYS).shownItems,
              (std::vector<std::u16string>{u"文件：" + ShownName() + u".exe   热键：F5", u"notes"}));
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, TextsOnAnyCodePage,
    ::testing::Values(CodePageCase{936, "记事本", u"记事本"},
                      CodePageCase{950, "\xB0\x4F\xA8\xC6\xA5\xBB", u"記事本"},
                      CodePageCase{1252, "Caf\xE9", u"Café"},
                      CodePageCase{65001, "Caf\xC3\xA9", u"Café"}),
    [](const ::testing::TestParamInfo<CodePageCase>& info) {
        // GoogleTest requires unique suffixes of letters, digits and underscores, hence the number
        // and not the name: Cp936, for example.
        return "Cp" + std::to_string(info.param.codePage);
    });

// The application title is the executable's name, in the system's code page.
class TitleOnAWesternSystem : public DialogTest {
protected:
    TitleOnAWesternSystem() : DialogTest(1252) {}
};

TEST_F(TitleOnAWesternSystem, CaptionsTheBoxesInTheSystemsCodePage) {
    // Set before Open, so that the title is in place however early it is read. The caption
    // expected below is this file name without its folder and extension.
    sim.moduleFileName = u"C:\\Tools\\Café.exe";
    Open();
    // With no program chosen, Add raises a single box, enough to read a caption from.
    sim.Click(window, IDC_BTN_ADD);
    ASSERT_EQ(sim.messageBoxes.size(), 1u);
    EXPECT_EQ(sim.messageBoxes[0].shownCaption, u"Café");
}

}  // namespace
