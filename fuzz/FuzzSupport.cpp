/*
 * Supplies the fuzz targets with one shared code page, texts drawn from the fuzzer's bytes, and a
 * check that aborts. WellFormedText first draws characters, then adds a "v" wherever a read would
 * trim or unquote the result.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

const IconvCodePage& FuzzCodePage() {
    // Built on the first call and kept until the program ends, so documents may hold on to it.
    static const IconvCodePage codePage;
    return codePage;
}

bool IsFuzzLeadByte(char c) { return IsLeadByte(FuzzCodePage().LeadByteTable(), c); }

std::string WellFormedText(FuzzedDataProvider& data, bool forName) {
    static const std::string ascii = "AZaz09_-.:\\/;#'\" =[]\tF";
    std::string text;
    const std::size_t length = data.ConsumeIntegralInRange<std::size_t>(0, 12);
    for (std::size_t i = 0; i < length && data.remaining_bytes() > 0; ++i) {
        const auto choice = data.ConsumeIntegral<std::uint8_t>();
        if (choice & 0x80) {
            text += static_cast<char>(0x81 + (choice & 0x1F));
            const auto trail = static_cast<char>(0x40 + data.ConsumeIntegralInRange<int>(0, 0xBD));
            // The draw spans 0x40 to 0xFD; 0x7F is swapped for 0xFE.
            text += trail == '\x7F' ? '\xFE' : trail;
            continue;
        }
        const char c = ascii[choice % ascii.size()];
        if (forName && (c == '=' || c == '[' || c == ']' || c == ';')) continue;
        text += c;
    }
    // Blanks at either end are trimmed by a read, and so are matching quotes around a value.
    const auto single = [&](std::size_t at) {
        // The walk steps over a position that holds a trail byte and lands on one where a
        // character starts.
        std::size_t i = 0;
        while (i < at) i += IsFuzzLeadByte(text[i]) ? 2 : 1;
        return i == at;
    };
    // A lone space becomes "v " here and "v v" on the next line.
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.insert(0, "v");
    if (!text.empty() && (text.back() == ' ' || text.back() == '\t') && single(text.size() - 1)) text += 'v';
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front() &&
        single(text.size() - 1))
        text += 'v';
    return text;
}

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
