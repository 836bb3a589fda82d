#pragma once
// The running program: its executable, title and help file, the current directory, the
// command line, and the run time's exit.

#include <optional>
#include <string>

#include "platform/Handles.h"

class Process {
public:
    virtual ~Process() = default;

    virtual std::string ApplicationTitle() = 0;              // exe name without extension
    virtual std::optional<std::string> ModuleFileName() = 0; // full path of the executable
    virtual std::optional<std::string> CurrentDirectory() = 0;
    virtual bool ChangeCurrentDirectory(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual std::string CommandLineArguments() = 0;          // the command line after the program
    // Asks the help engine for the help file beside the executable.
    virtual void ShowHelp(WindowHandle window) = 0;
    [[noreturn]] virtual void ExitProcessNow(int status) = 0; // the run time's exit
};
