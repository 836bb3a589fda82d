/*
 * Splits and quotes command-line arguments by one set of rules, so that what QuoteArgument writes
 * SplitArguments reads back as one equal argument. Both count a run of backslashes first, because
 * its meaning depends on whether a quote follows.
 */
#include "system/CommandLine.h"

std::vector<std::u16string> SplitArguments(std::u16string_view arguments) {
    std::vector<std::u16string> result;
    std::size_t i = 0;
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (true) {
        while (i < arguments.size() && blank(arguments[i])) ++i;
        if (i >= arguments.size()) break;
        std::u16string argument;
        bool quoted = false;
        while (i < arguments.size() && (quoted || !blank(arguments[i]))) {
            std::size_t backslashes = 0;
            while (i < arguments.size() && arguments[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < arguments.size() && arguments[i] == u'"') {
                argument.append(backslashes / 2, u'\\');
                // For three backslashes and a quote, 3 / 2 has given one backslash, and the odd
                // one makes the quote literal.
                if (backslashes % 2 == 1) {
                    argument += u'"';
                } else if (quoted && i + 1 < arguments.size() && arguments[i + 1] == u'"') {
                    argument += u'"';   // "" inside quotes is a literal quote
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument.append(backslashes, u'\\');
                // After a run of backslashes the next character is not taken yet: it may be a
                // blank that ends the argument, which the loop's condition decides.
                if (backslashes != 0 || i >= arguments.size()) continue;
                argument += arguments[i++];
            }
        }
        // Pushed even when empty: a bare "" opens and closes with nothing between and is still an
        // argument.
        result.push_back(std::move(argument));
    }
    return result;
}

std::u16string QuoteArgument(std::u16string_view argument) {
    std::u16string quoted = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quote are doubled so that it still closes.
    quoted.append(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}
