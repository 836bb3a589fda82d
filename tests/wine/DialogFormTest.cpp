// The host tests' copy of the dialogs' forms (tests/host/KeyrunnerForms.h) against the
// dialogs the window system makes from the built program's templates: Tab from each
// control goes where the copy says, Enter presses the default button the copy names, and
// its identifiers are controls of the classes it takes them for.
#include <gtest/gtest.h>

#include "platform/win32/WindowsApi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "KeyrunnerImage.h"
#include "TemplateDialog.h"
#include "tests/host/KeyrunnerForms.h"
#include "tests/wine/support/WindowQuery.h"

namespace {

bool IsPushButton(HWND control) {
    const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return ClassNameOf(control) == "Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The identifiers of the dialog's own controls that hold, in template order.
std::vector<int> ControlIds(HWND dialog, bool (*holds)(HWND)) {
    std::vector<int> ids;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (holds(child)) ids.push_back(GetDlgCtrlID(child));
    }
    return ids;
}

bool IsTabStop(HWND control) {
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    return (style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE);
}

class DialogFormTest : public testing::TestWithParam<KeyrunnerForm> {
protected:
    KeyrunnerImage image;
};

TEST_P(DialogFormTest, TabEnterAndControlsAreWhatTheHostTestsTakeThemFor) {
    const KeyrunnerForm& form = GetParam();
    TemplateDialog dialog(image, form.templateId);
    ASSERT_NE(dialog.handle(), nullptr) << "no template " << form.templateId;
    const HWND window = dialog.handle();

    EXPECT_EQ(ControlIds(window, IsTabStop), form.tabOrder) << "the controls Tab stops at";
    for (std::size_t i = 0; i < form.tabOrder.size(); ++i) {
        const int from = form.tabOrder[i];
        const int to = form.tabOrder[(i + 1) % form.tabOrder.size()];
        SCOPED_TRACE("Tab from " + std::to_string(from));
        const HWND control = GetDlgItem(window, from);
        ASSERT_NE(control, nullptr);
        const HWND next = GetNextDlgTabItem(window, control, FALSE);
        EXPECT_EQ(next ? GetDlgCtrlID(next) : 0, to);
    }

    const LRESULT defaultId = SendMessageA(window, DM_GETDEFID, 0, 0);
    EXPECT_EQ(HIWORD(defaultId), DC_HASDEFID);
    EXPECT_EQ(LOWORD(defaultId), form.defaultButton);
    EXPECT_EQ(ControlIds(window, IsPushButton), form.pushButtons) << "the push buttons";
}

std::string FormName(const testing::TestParamInfo<KeyrunnerForm>& info) {
    switch (info.param.templateId) {
    case IDD_HOTKEY_DIALOG: return "MainDialog";
    case IDD_ABOUTBOX: return "AboutBox";
    default: return "Template" + std::to_string(info.param.templateId);
    }
}

INSTANTIATE_TEST_SUITE_P(Keyrunner, DialogFormTest, testing::ValuesIn(KeyrunnerForms()), FormName);

}  // namespace
