#include "system/StartDirectory.h"

#include "system/CommandLine.h"

std::optional<std::string> LogonCommand(Process& process, const LeadBytes& lead) {
    const auto program = process.ModuleFileName();
    const auto directory = process.CurrentDirectory();
    if (!program || !directory || program->empty() || directory->empty()) return std::nullopt;
    return QuoteArgument(*program, lead) + " " + QuoteArgument(*directory, lead);
}

void ApplyStartDirectory(Process& process, const LeadBytes& lead) {
    const auto arguments = SplitArguments(process.CommandLineArguments(), lead);
    if (arguments.size() != 1 || arguments.front().empty()) return;
    if (process.DirectoryExists(arguments.front()))
        process.ChangeCurrentDirectory(arguments.front());
}
