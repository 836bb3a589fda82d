#include "system/CommandLine.h"

std::vector<std::string> SplitArguments(std::string_view arguments, const LeadBytes& lead) {
    std::vector<std::string> result;
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (true) {
        while (i < arguments.size() && blank(arguments[i])) ++i;
        if (i >= arguments.size()) break;
        std::string argument;
        bool quoted = false;
        while (i < arguments.size() && (quoted || !blank(arguments[i]))) {
            std::size_t backslashes = 0;
            while (i < arguments.size() && arguments[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < arguments.size() && arguments[i] == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    argument += '"';
                } else if (quoted && i + 1 < arguments.size() && arguments[i + 1] == '"') {
                    argument += '"';   // "" inside quotes is a literal quote
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument.append(backslashes, '\\');
                if (backslashes != 0 || i >= arguments.size()) continue;
                const std::size_t width = CharWidth(arguments, i, lead);
                argument += arguments.substr(i, width);
                i += width;
            }
        }
        result.push_back(std::move(argument));
    }
    return result;
}

std::string QuoteArgument(std::string_view argument, const LeadBytes& lead) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const char c = argument[i];
        if (CharWidth(argument, i, lead) == 2) {
            quoted.append(backslashes, '\\');
            backslashes = 0;
            quoted += argument.substr(i++, 2);
            continue;
        }
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quote are doubled so that it still closes.
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}
