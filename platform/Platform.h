#pragma once
// Every platform service, one interface each, as start-up takes them and hands them on:
// platform/win32 implements each with the real calls, platform/sim all of them on a
// simulated desktop for the host tests. Everything else takes only the services it uses.
// Method names avoid the Win32 names that <windows.h> turns into macros.

#include "platform/AccessibleNames.h"
#include "platform/AnsiCodePage.h"
#include "platform/ContextMenus.h"
#include "platform/Controls.h"
#include "platform/DisplayMetrics.h"
#include "platform/FileDialogs.h"
#include "platform/FileStore.h"
#include "platform/HotKeys.h"
#include "platform/KeyState.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRuns.h"
#include "platform/OneCopy.h"
#include "platform/Painting.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/RunningPrograms.h"
#include "platform/Shell.h"
#include "platform/TrayIcons.h"
#include "platform/WindowSystem.h"

struct Platform {
    AnsiCodePage& codePage;
    FileStore& files;
    HotKeys& hotKeys;
    KeyState& keyState;
    Shell& shell;
    TrayIcons& tray;
    OneCopy& oneCopy;
    Process& process;
    Registry& registry;
    MessageBoxes& messageBoxes;
    ModalRuns& modalRuns;
    Controls& controls;
    WindowSystem& windows;
    FileDialogs& fileDialogs;
    Painting& painting;
    Resources& resources;
    DisplayMetrics& metrics;
    AccessibleNames& accessibleNames;
    ContextMenus& contextMenus;
    RunningPrograms& runningPrograms;
};
