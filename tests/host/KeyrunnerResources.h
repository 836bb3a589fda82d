#pragma once
// What Keyrunner.rc gives the simulated desktop: each dialog's tab order and buttons, the
// icons and the string, by the names of ui/resource.h; and the icon metrics of 96 DPI.

#include "KeyrunnerForms.h"
#include "platform/WinConstants.h"
#include "platform/sim/SimPlatform.h"
#include "ui/resource.h"

inline void DescribeKeyrunnerResources(SimPlatform& sim) {
    for (const KeyrunnerForm& form : KeyrunnerForms()) {
        sim.forms[form.templateId] = SimForm{form.tabOrder, form.pushButtons, form.defaultButton};
    }
    sim.iconResources = {IDR_MAINFRAME, IDI_TRAY, IDI_ABOUT};
    sim.stringResources[IDS_ABOUTBOX] = "关于 Keyrunner(&A)...";
    sim.systemMetrics[win::kSmCxIcon] = 32;
    sim.systemMetrics[win::kSmCyIcon] = 32;
    sim.systemMetrics[win::kSmCxSmIcon] = 16;
    sim.systemMetrics[win::kSmCySmIcon] = 16;
}
