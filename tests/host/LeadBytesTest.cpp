// The one rule every walk over ANSI text follows: which bytes make one character.

#include <gtest/gtest.h>

#include <string>

#include "platform/LeadBytes.h"

namespace {

// In code page 936 the bytes 0x81 to 0xFE lead; 0x80 and 0xFF stand alone. The byte after a lead
// byte is taken whatever it is, even a backslash, bracket, quote or line break, so a walk cannot
// mistake it for syntax. Only NUL is left out, so that a walk still sees the end of the text. The
// NUL case gives its length of 3, as the literal alone would stop at the NUL.
TEST(LeadBytes, ALeadByteTakesTheByteAfterItUnlessThatIsANulOrThereIsNone) {
    const LeadBytes cp936 = CodePage936LeadBytes();
    const LeadBytes singleByte{};
    const struct {
        const char* what;
        std::string text;
        std::size_t at;
        const LeadBytes& lead;
        std::size_t width;
    } cases[] = {
        {"a trail byte '\\'", "\x81\\x", 0, cp936, 2},
        {"a trail byte ']'", "\x81]", 0, cp936, 2},
        {"a trail byte '='", "\x81=", 0, cp936, 2},
        {"a trail byte '\"'", "\x81\"", 0, cp936, 2},
        {"a trail byte that is a lead byte too", "a\x81\x81\x81", 1, cp936, 2},
        {"a lead byte at the end", "ab\x81", 2, cp936, 1},
        {"a lead byte before NUL", std::string("\x81\0x", 3), 0, cp936, 1},
        {"a lead byte before CR", "\x81\rx", 0, cp936, 2},
        {"a lead byte before LF", "\x81\nx", 0, cp936, 2},
        {"ASCII", "\\x", 0, cp936, 1},
        {"the highest lead byte", "\xFE\xFE", 0, cp936, 2},
        {"0x80 and 0xFF lead nothing", "\x80\x41\xFF\x41", 0, cp936, 1},
        {"0xFF", "\x80\x41\xFF\x41", 2, cp936, 1},
        {"a single-byte code page", "\x81\\", 0, singleByte, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CharWidth(c.text, c.at, c.lead), c.width) << c.what;
}

}  // namespace
