// What a screen reader hears of the main window: each control's accessible object, asked
// for from another process as a screen reader asks for it (AccessibleObjectFromWindow).
#include <iterator>

#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "ProcessModules.h"
#include "UserActions.h"
#include "tests/wine/support/AccessibleObject.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/resource.h"

namespace e2e {
namespace {

constexpr const char* kHint =
    "首先选择组合键需要启动的程序，然后将焦点移至第二个输入框，按下你想设置的组合键点击添加即可。";

class ScreenReaderTest : public KeyrunnerTest {
protected:
    ComApartment m_com;
};

TEST_F(ScreenReaderTest, EveryControlHasTheNameAndDescriptionOfTheTableOnAnyCodePage) {
    ASSERT_TRUE(m_com.entered());
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    EXPECT_FALSE(HasLoaded(id, "oleacc.dll")) << "the accessibility library was loaded at start";

    // In the order of the form, which is the tab order. A null name: the control's text.
    const struct {
        int id;
        const char* name;
        std::optional<std::string> description;
    } table[] = {
        {IDC_LIST_KEYS, "热键列表", std::nullopt},
        {IDC_BTN_SELECT, "选择启动程序", std::nullopt},
        {IDC_BTN_ADD, "添加", std::nullopt},
        {IDC_BTN_HIDE, "隐藏", std::nullopt},
        {IDC_BTN_EXIT, "退出", std::nullopt},
        {IDC_EDIT_HOTKEY, "组合键", "BackSpace清空"},
        {IDC_STATIC_HINT, kHint, std::nullopt},
        {IDC_EDIT_PATH, "启动程序", kHint},
        {IDC_STATIC, "BackSpace清空", std::nullopt},
        {IDC_BTN_SAVE, "保存", std::nullopt},
        {IDC_STATIC, nullptr, std::nullopt},   // the author line
        {IDC_BTN_AUTORUN, "设置成开机启动", std::nullopt},
    };
    const std::vector<HWND> controls = ChildWindowsOf(keyrunner.window.handle());
    ASSERT_EQ(controls.size(), std::size(table));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1) + ", " + TextOf(controls[i]));
        EXPECT_EQ(GetDlgCtrlID(controls[i]), table[i].id);
        const AccessibleObject object = AccessibleObject::FromWindow(controls[i]);
        ASSERT_TRUE(object) << "no accessible object";
        EXPECT_EQ(object.Name(), table[i].name ? std::string(table[i].name) : TextOf(controls[i]));
        EXPECT_EQ(object.Description(), table[i].description);
    }
    EXPECT_TRUE(HasLoaded(id, "oleacc.dll")) << "the named controls answered without it?";
}

TEST_F(ScreenReaderTest, TheListsLinesAndTheKeyBoxsValueAreTheWindowSystemsAnswers) {
    ASSERT_TRUE(m_com.entered());
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), KeySetOf({{"F2", "D:\\Tools\\editor.exe", "editor.exe"},
                                                       {"F7", "C:\\Links\\记事本.lnk", "记事本.lnk"}})));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";

    // Role, state, value, place, children: what the window system's own object says.
    for (const int controlId : {IDC_LIST_KEYS, IDC_EDIT_PATH, IDC_EDIT_HOTKEY}) {
        SCOPED_TRACE("control " + std::to_string(controlId));
        const HWND control = keyrunner.window.Control(controlId);
        const AccessibleObject named = AccessibleObject::FromWindow(control);
        const AccessibleObject standard = AccessibleObject::Standard(control);
        ASSERT_TRUE(named && standard);
        EXPECT_EQ(AnswersBesideNameAndDescription(named), AnswersBesideNameAndDescription(standard));
    }

    // Windows' object of a list box has a child per line, named by its text. Wine's (8.0)
    // is the plain object of a window's client area, without children.
    const AccessibleObject list = AccessibleObject::FromWindow(keyrunner.window.Control(IDC_LIST_KEYS));
    ASSERT_TRUE(list);
    if (RunsOnWine()) {
        EXPECT_EQ(list.ChildCount(), 0) << "Wine's difference";
    } else {
        EXPECT_EQ(list.ChildCount(), 2);
        EXPECT_EQ(list.Name(1), std::string("文件：editor.exe   热键：F2"));
        EXPECT_EQ(list.Name(2), std::string("文件：记事本.lnk   热键：F7"));
    }

    // The key box's value is what it shows, asked anew each time.
    const AccessibleObject keyBox =
        AccessibleObject::FromWindow(keyrunner.window.Control(IDC_EDIT_HOTKEY));
    ASSERT_TRUE(keyBox);
    EXPECT_EQ(keyBox.Value(), std::string());
    ASSERT_TRUE(PressKeyInKeyBox(keyrunner.window, VK_F5, "F5"));
    EXPECT_EQ(keyBox.Value(), std::string("F5"));
    EXPECT_EQ(keyBox.Name(), std::string("组合键"));
}

}  // namespace
}  // namespace e2e
