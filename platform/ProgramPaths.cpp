/*
 * Cuts UTF-16 paths and command lines with plain string searches and no call to the system, so a
 * name in any script passes through unchanged. Title and help path share one rule for where the
 * extension begins.
 */
#include "platform/ProgramPaths.h"

namespace {

bool IsBlank(char16_t c) { return c != u'\0' && c <= u' '; }

// Where the file name starts: after the last '\' or '/', or after a drive's colon.
std::size_t FileNameStart(std::u16string_view path) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const char16_t c = path[at];
        if (c == u'\\' || c == u'/' || (c == u':' && at == 1)) start = at + 1;
    }
    return start;
}

// The position of the file name's last '.', or npos.
std::size_t ExtensionStart(std::u16string_view path) {
    const std::size_t dot = path.find_last_of(u'.');
    // The dot counts when it lies in the file name: in "C:\v1.2\tool" it stands at 5, before the
    // name's start at 8, so there is no extension.
    return dot != std::u16string_view::npos && dot >= FileNameStart(path) ? dot
                                                                          : std::u16string_view::npos;
}

}  // namespace

std::u16string_view ArgumentsAfterProgramName(std::u16string_view commandLine) {
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine[0] == u'"') {
        at = commandLine.find(u'"', 1);
        // A quote that never closes takes the whole line, which leaves no arguments.
        at = at == std::u16string_view::npos ? commandLine.size() : at + 1;
    } else {
        while (at < commandLine.size() && commandLine[at] > u' ') ++at;
    }
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    return commandLine.substr(at);
}

std::u16string TitleFromModulePath(std::u16string_view path) {
    const std::size_t start = FileNameStart(path);
    const std::size_t dot = ExtensionStart(path);
    return std::u16string(
        path.substr(start, dot == std::u16string_view::npos ? path.npos : dot - start));
}

std::u16string HelpPathFromModulePath(std::u16string_view path) {
    return std::u16string(path.substr(0, ExtensionStart(path))) + u".HLP";
}
