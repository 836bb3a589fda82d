/*
 * Makes the logon command and, at a start, reads it back: the directory LogonCommand quotes as the
 * one argument is what ApplyStartDirectory splits out and changes to.
 */
#include "system/StartDirectory.h"

#include "system/CommandLine.h"

std::optional<std::u16string> LogonCommand(Process& process) {
    const auto program = process.ModuleFileName();
    const auto directory = process.CurrentDirectory();
    if (!program || !directory || program->empty() || directory->empty()) return std::nullopt;
    return QuoteArgument(*program) + u" " + QuoteArgument(*directory);
}

void ApplyStartDirectory(Process& process) {
    const auto arguments = SplitArguments(process.CommandLineArguments());
    // An unquoted path with a blank in it splits into two arguments and so changes nothing.
    if (arguments.size() != 1 || arguments.front().empty()) return;
    if (process.DirectoryExists(arguments.front()))
        process.ChangeCurrentDirectory(arguments.front());
}
