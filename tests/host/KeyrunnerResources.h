#pragma once
// What Keyrunner.rc gives the simulated desktop: each dialog's tab order and buttons, the
// icons and the string, by the names of ui/resource.h; and the icon metrics of 96 DPI.

#include "platform/WinConstants.h"
#include "platform/sim/SimPlatform.h"
#include "ui/resource.h"

inline void DescribeKeyrunnerResources(SimPlatform& sim) {
    // The controls with WS_TABSTOP in the order the script lists them.
    sim.forms[IDD_HOTKEY_DIALOG] = SimForm{
        {IDC_LIST_KEYS, IDC_BTN_SELECT, IDC_BTN_ADD, IDC_BTN_HIDE, IDC_BTN_EXIT, IDC_EDIT_HOTKEY,
         IDC_EDIT_PATH, IDC_BTN_SAVE, IDC_BTN_AUTORUN},
        {IDC_BTN_SELECT, IDC_BTN_ADD, IDC_BTN_HIDE, IDC_BTN_EXIT, IDC_BTN_SAVE, IDC_BTN_AUTORUN},
        IDC_BTN_EXIT};
    sim.forms[IDD_ABOUTBOX] = SimForm{{win::kIdOk}, {win::kIdOk}, win::kIdOk};
    sim.iconResources = {IDR_MAINFRAME, IDI_TRAY, IDI_ABOUT};
    sim.stringResources[IDS_ABOUTBOX] = "关于 Keyrunner(&A)...";
    sim.systemMetrics[win::kSmCxIcon] = 32;
    sim.systemMetrics[win::kSmCyIcon] = 32;
    sim.systemMetrics[win::kSmCxSmIcon] = 16;
    sim.systemMetrics[win::kSmCySmIcon] = 16;
}
