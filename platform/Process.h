#pragma once
// The running program: its executable, title and help file, the current directory, the
// command line, and the run time's exit. The executable's path, the current directory and
// the command line are UTF-16, whatever the ANSI code page can hold: a folder named in any
// script is still the program's folder.

#include <optional>
#include <string>

#include "platform/Handles.h"

class Process {
public:
    virtual ~Process() = default;

    virtual std::string ApplicationTitle() = 0;                   // exe name without extension
    virtual std::optional<std::u16string> ModuleFileName() = 0;   // full path of the executable
    virtual std::optional<std::u16string> CurrentDirectory() = 0;
    virtual bool ChangeCurrentDirectory(const std::u16string& path) = 0;
    virtual bool DirectoryExists(const std::u16string& path) = 0;
    virtual std::u16string CommandLineArguments() = 0;            // what follows the program
    // Asks the help engine for the help file beside the executable.
    virtual void ShowHelp(WindowHandle window) = 0;
    [[noreturn]] virtual void ExitProcessNow(int status) = 0;     // the run time's exit
};
