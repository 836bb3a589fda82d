#include "system/StartDirectory.h"

#include "system/CommandLine.h"

std::optional<std::string> LogonCommand(Platform& platform) {
    const auto program = platform.ModuleFileName();
    const auto directory = platform.CurrentDirectory();
    if (!program || !directory || program->empty() || directory->empty()) return std::nullopt;
    const LeadBytes lead = LeadBytesOf(platform);
    return QuoteArgument(*program, lead) + " " + QuoteArgument(*directory, lead);
}

void ApplyStartDirectory(Platform& platform) {
    const auto arguments = SplitArguments(platform.CommandLineArguments(), LeadBytesOf(platform));
    if (arguments.size() != 1 || arguments.front().empty()) return;
    if (platform.DirectoryExists(arguments.front()))
        platform.ChangeCurrentDirectory(arguments.front());
}
