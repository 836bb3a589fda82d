#include "system/StartDirectory.h"

#include "system/CommandLine.h"

void ApplyStartDirectory(Process& process) {
    const auto arguments = SplitArguments(process.CommandLineArguments());
    // An unquoted path with a blank in it splits into two arguments and so changes nothing.
    if (arguments.size() != 1 || arguments.front().empty()) return;
    if (process.DirectoryExists(arguments.front()))
        process.ChangeCurrentDirectory(arguments.front());
}
