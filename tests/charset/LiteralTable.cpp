// Prints the bytes of narrow literals, one row each: "name<TAB>hex". Built once by GCC with
// -fexec-charset and once by clang through cmake/exec_charset.py; the rows must be equal.
#include <cstdio>

#include "LiteralTableText.h"

namespace {

struct Row {
    const char* name;
    const char* bytes;
    unsigned long size;
};

#define ROW(name, literal) Row{name, literal, sizeof(literal) - 1}

// Lines whose tokens could be taken for the start of a literal.
constexpr int kThousand = 1'000; const char kAfterSeparator[] = "万";
constexpr char kQuote = '"'; const char kAfterQuote[] = "引号";

const Row kRows[] = {
    ROW("plain", "热键设置成功！"),
    ROW("ascii around", "a热b"),
    ROW("hex escape before", "\x41热"),
    ROW("digits after", "热123"),
    ROW("octal escape and NUL", "\101热\0z"),
    ROW("quote and backslash", "\"热\\"),
    ROW("universal character names", "\u70ed\U0000952E"),
    ROW("concatenated", "文件：" "   热键：" "F5"),
    ROW("macro from a header", LITERAL_TABLE_TIP),
    ROW("raw over two lines", R"(热
键\n")"),
    ROW("raw with a delimiter", R"x(a)"热)x"),
    ROW("punctuation", "—·…“”‘’、。《》【】～"),
    ROW("euro sign, which only Windows' table of code page 936 has", "€5"),
    ROW("full-width", "，！？：；（）"),
    ROW("after a digit separator", kAfterSeparator),
    ROW("after a quote character", kAfterQuote),
    Row{"u8 stays UTF-8", reinterpret_cast<const char*>(u8"热"), sizeof(u8"热") - 1},
    Row{"wide stays wide", reinterpret_cast<const char*>(L"热"), sizeof(L"热") - sizeof(wchar_t)},
    Row{"wide raw over two lines", reinterpret_cast<const char*>(LR"(热
")"), sizeof(LR"(热
")") - sizeof(wchar_t)},
};

}  // namespace

int main() {
    static_assert(kThousand == 1000 && kQuote == '"');
    for (const Row& row : kRows) {
        std::printf("%s\t", row.name);
        for (unsigned long i = 0; i < row.size; ++i)
            std::printf("%02x", static_cast<unsigned char>(row.bytes[i]));
        std::printf("\n");
    }
    return 0;
}
