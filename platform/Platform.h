#pragma once
// Every platform service in one object, as the dialog framework and start-up take it.
// platform/win32 implements them with the real calls, platform/sim with a simulated
// desktop for the host tests. Callers below the dialogs take only the services they use.
// Method names avoid the Win32 names that <windows.h> turns into macros.

#include "platform/AnsiCodePage.h"
#include "platform/FileStore.h"
#include "platform/HotKeyShell.h"
#include "platform/PaintAndResources.h"
#include "platform/ProcessAndRegistry.h"
#include "platform/WindowSystem.h"

class Platform : public HotKeyShell,
                 public FileStore,
                 public AnsiCodePage,
                 public WindowSystem,
                 public PaintAndResources,
                 public ProcessAndRegistry {};
