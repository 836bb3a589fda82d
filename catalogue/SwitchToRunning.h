#pragma once
// A binding set to switch: its program, when it runs, comes to the front instead of
// starting again.

#include <optional>
#include <string>

#include "platform/RunningPrograms.h"

// The program file a binding starts: the file itself when it is a program (.exe), the
// target of a shortcut (.lnk) when that is one; nothing for a document, a folder or
// anything else.
std::optional<std::string> ProgramOfBinding(RunningPrograms& programs, const std::string& path);

// The window a user would switch to of a process that runs from the program: the most
// recently active top-level one that is visible (minimised ones are), no tool window and
// not owned. 0 when there is none.
WindowHandle SwitchableWindowOf(RunningPrograms& programs, const std::string& program);

// Brings the window of the running program that the binding's file starts to the front,
// restored if minimised. False, with nothing done, when the file is to be opened instead.
bool SwitchToRunningProgram(RunningPrograms& programs, const std::string& path);
