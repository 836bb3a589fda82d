#include "platform/win32/AnsiText.h"

namespace {

bool IsBlank(char c) {
    return c != '\0' && static_cast<unsigned char>(c) <= ' ';
}

// Where the file name starts: after the last '\' or '/', or after a drive's colon.
std::size_t FileNameStart(std::string_view path, const LeadBytes& lead) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < path.size(); at += CharWidth(path, at, lead)) {
        const char c = path[at];
        if (c == '\\' || c == '/' || (c == ':' && at == 1)) start = at + 1;
    }
    return start;
}

// The position of the file name's last '.', or npos.
std::size_t ExtensionStart(std::string_view path, const LeadBytes& lead) {
    std::size_t dot = std::string_view::npos;
    for (std::size_t at = FileNameStart(path, lead); at < path.size(); at += CharWidth(path, at, lead))
        if (path[at] == '.') dot = at;
    return dot;
}

}  // namespace

std::string_view ArgumentsAfterProgramName(std::string_view commandLine, const LeadBytes& lead) {
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        at = 1;
        while (at < commandLine.size() && commandLine[at] != '"')
            at += CharWidth(commandLine, at, lead);
        if (at < commandLine.size()) ++at;
    } else {
        while (at < commandLine.size() && static_cast<unsigned char>(commandLine[at]) > ' ') ++at;
    }
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    return commandLine.substr(at);
}

std::string TitleFromModulePath(std::string_view path, const LeadBytes& lead) {
    const std::size_t start = FileNameStart(path, lead);
    const std::size_t dot = ExtensionStart(path, lead);
    return std::string(path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
}

std::string HelpPathFromModulePath(std::string_view path, const LeadBytes& lead) {
    const std::size_t dot = ExtensionStart(path, lead);
    return std::string(path.substr(0, dot)) + ".HLP";
}

std::string NulSeparatedFilter(std::string_view fields, const LeadBytes& lead) {
    std::string filter(fields);
    for (std::size_t at = 0; at < filter.size(); at += CharWidth(filter, at, lead))
        if (filter[at] == '|') filter[at] = '\0';
    // The string's own terminator, past size(), is the second NUL.
    filter.push_back('\0');
    return filter;
}
