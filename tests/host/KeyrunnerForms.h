#pragma once
// The forms of Keyrunner.rc's dialogs as the simulated desktop knows them: a copy, by the
// names of ui/resource.h. The Wine test DialogFormTest holds it against the dialogs the
// window system makes from the built program's templates, so the host tests of Tab and
// Enter fail when the script changes and this copy does not.

#include <vector>

#include "platform/WinConstants.h"
#include "ui/resource.h"

struct KeyrunnerForm {
    int templateId;
    std::vector<int> tabOrder;      // the controls with WS_TABSTOP, in the script's order
    std::vector<int> pushButtons;   // every push button
    int defaultButton;
};

inline std::vector<KeyrunnerForm> KeyrunnerForms() {
    return {
        {IDD_HOTKEY_DIALOG,
         {IDC_LIST_KEYS, IDC_BTN_SELECT, IDC_BTN_ADD, IDC_BTN_HIDE, IDC_BTN_EXIT, IDC_EDIT_HOTKEY,
          IDC_EDIT_PATH, IDC_BTN_SAVE, IDC_BTN_AUTORUN},
         {IDC_BTN_SELECT, IDC_BTN_ADD, IDC_BTN_HIDE, IDC_BTN_EXIT, IDC_BTN_SAVE, IDC_BTN_AUTORUN},
         IDC_BTN_EXIT},
        {IDD_ABOUTBOX, {win::kIdOk}, {win::kIdOk}, win::kIdOk},
    };
}
