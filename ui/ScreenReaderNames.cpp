// The names a screen reader gives the controls that have no label of their own in front of
// them: the tab order is the order of the form, so no label can stand there. The buttons
// are named by their texts.
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

void CHotKeyDlg::NameControlsForScreenReaders() {
    const WindowHandle dialog = GetSafeHwnd();
    m_platform.accessibleNames.SetAccessibleName(dialog, IDC_LIST_KEYS, {.name = "热键列表"});
    m_platform.accessibleNames.SetAccessibleName(
        dialog, IDC_EDIT_PATH, {.name = "启动程序", .descriptionFromControl = IDC_STATIC_HINT});
    m_platform.accessibleNames.SetAccessibleName(
        dialog, IDC_EDIT_HOTKEY, {.name = "组合键", .description = "BackSpace清空"});
}
