#pragma once
// Files and what the profile functions of Windows read from them at code page 936:
// GetPrivateProfileStringA (with a buffer large enough for any value), GetPrivateProfileIntA
// and the key list (GetPrivateProfileStringA without a key name). Two things are kept where
// they are sounder than Windows: a file with a UTF-8 or UTF-16 byte-order mark is text, and
// values of any length come back whole. The host tests hold our reader to this table; the
// Wine tests hold our reader and the real functions to it, except where Wine differs from
// Windows; the host tests hold the key set file's load to the hand-edited key sets among
// them. Sources are UTF-8 and plain literals become code page 936 bytes; u8 and u
// literals give the bytes of Unicode files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile_cases {

using namespace std::string_literals;

// No value in the table reads as this number. A found value without a number, such as abc, gives
// 0, while a missing key and an empty value give -7, so it shows that the default came back.
inline constexpr int kIntDefault = -7;

// One value asked for by name. The names stand as a caller passes them, not as the file spells
// them: COUNT, or Count with blanks around it, must find [Count].
struct Query {
    std::string section;
    std::string key;
    // What is left of the value after three steps in this order: blanks trimmed, cut at the first
    // NUL, a matching pair of quotes taken off. So h=" x " keeps its inner blanks, e=x \0 keeps
    // the blank before the NUL, and f='x\0' gives 'x, because the cut has removed the closing
    // quote.
    std::optional<std::string> text;   // nothing: the caller's default comes back
    // Read from the text after its quotes are off: n="-3" gives -3. Reading stops at the first
    // character that does not fit, so 12abc gives 12, 0X1F gives 0 and 017 is decimal 17. Larger
    // numbers keep their low 32 bits: 4294967297 is 2^32 + 1 and gives 1. With the limit of 29
    // characters, row f is read as 10^28, whose low 32 bits are 2^28, or 268435456.
    int number;                        // GetPrivateProfileIntA with default kIntDefault
};

// The names that the key list of a section gives, in order.
struct KeyList {
    std::string section;
    // As the file spells them, repeats included: a=1 and A=2 give a and A. Comments, lines without
    // = and the keys of a second section of the same name are left out.
    std::vector<std::string> keys;
};

struct ReadCase {
    const char* name;
    // The string carries its length, so a NUL inside is kept, but only from a literal with the s
    // suffix; a plain literal would end there.
    std::string file;
    std::vector<Query> queries;
    // Empty when a row asks nothing about lists, which is no claim that a list is empty: that
    // would take an entry without keys.
    std::vector<KeyList> keyLists = {};
};

// Not to be swapped for "": the line y= is found, with an empty text, though both give the default
// as integer.
inline const std::optional<std::string> kMissing;

inline std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// Puts the mark in front in either byte order; the row without a mark cuts those two bytes off
// with substr(2).
inline std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Goes by unit, not by character: the lone surrogate of one row passes unchecked, and the
    // emoji beside it goes as two units and is expected back as two question marks.
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        // 键, U+952E, becomes 95 2E in big-endian order and 2E 95 in little-endian.
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A key set file as a user may write it by hand, and the entries that the reads of a load
// give through the profile functions: the count, each position's key name from [VK]
// VK_<position>, then that name's identifier, path and list line, each under the spelling
// the program asks for. positionKeys: the key list of [VK], spelt as the file spells it.
struct KeySetEntry {
    std::string keyName;
    int id;
    std::string path;   // no text of an entry starts with a digit: each reads as the number 0
    std::string line;
};

struct HandEditedKeySet {
    const char* name;
    std::string file;
    std::vector<std::string> positionKeys;
    std::vector<KeySetEntry> entries;
};

inline std::vector<HandEditedKeySet> HandEditedKeySets() {
    return {
        {"a key set file written by hand in lower case: [vk] and vk_0",
         "[count]\r\nkeysetcount=2\r\n[vk]\r\nvk_0=F5\r\nvk_1=F7\r\n[hotkey]\r\nf5=1000\r\nf7=1001\r\n"
         "[keyname]\r\nf5=C:\\Tools\\a.exe\r\nf7=C:\\Links\\记事本.lnk\r\n"
         "[keydesc]\r\nf5=文件：a.exe   热键：F5\r\nf7=文件：记事本.lnk   热键：F7\r\n",
         {"vk_0", "vk_1"},
         {{"F5", 1000, "C:\\Tools\\a.exe", "文件：a.exe   热键：F5"},
          {"F7", 1001, "C:\\Links\\记事本.lnk", "文件：记事本.lnk   热键：F7"}}},
        {"a key set file written by hand in upper and mixed case: [Vk] with VK_0, Vk_1 and vK_2",
         "[COUNT]\r\nKEYSETCOUNT=3\r\n[Vk]\r\nVK_0=F2\r\nVk_1=F9\r\nvK_2=F12\r\n"
         "[HOTKEY]\r\nF2=1000\r\nf9=1001\r\nF12=-3\r\n"
         "[KeyNAME]\r\nF2=D:\\b.exe\r\nf9=D:\\c.exe\r\nf12=D:\\d.exe\r\n"
         "[keyDesc]\r\nF2=文件：b.exe   热键：F2\r\nF9=文件：c.exe   热键：F9\r\nF12=文件：d.exe   热键：F12\r\n",
         {"VK_0", "Vk_1", "vK_2"},
         {{"F2", 1000, "D:\\b.exe", "文件：b.exe   热键：F2"},
          {"F9", 1001, "D:\\c.exe", "文件：c.exe   热键：F9"},
          {"F12", -3, "D:\\d.exe", "文件：d.exe   热键：F12"}}},
    };
}

// The reads of a load, as queries of the table.
inline ReadCase ReadCaseOf(const HandEditedKeySet& keySet) {
    const int count = static_cast<int>(keySet.entries.size());
    ReadCase readCase{keySet.name, keySet.file, {{"Count", "KeySetCount", std::to_string(count), count}},
                      {{"VK", keySet.positionKeys}}};
    for (std::size_t position = 0; position < keySet.entries.size(); ++position) {
        const KeySetEntry& entry = keySet.entries[position];
        readCase.queries.push_back({"VK", "VK_" + std::to_string(position), entry.keyName, 0});
        readCase.queries.push_back({"HotKey", entry.keyName, std::to_string(entry.id), entry.id});
        readCase.queries.push_back({"KeyName", entry.keyName, entry.path, 0});
        readCase.queries.push_back({"KeyDesc", entry.keyName, entry.line, 0});
    }
    return readCase;
}

inline std::vector<ReadCase> ReadCases() {
    const std::string longValue(5000, 'x');
    const std::string veryLongValue(300000, 'y');
    const char8_t* unicodeBody =
        u8"[节]\r\n键=值一\r\nk=记事本.lnk\r\nkor=한국\r\nmix=A한B\r\n[S]\r\nA=1\r\n";
    const std::u16string unicodeBody16 =
        u"[节]\r\n键=值一\r\nk=记事本.lnk\r\nkor=한국\r\nmix=A한B\r\n[S]\r\nA=1\r\n";
    const std::vector<Query> unicodeQueries{{"节", "键", "值一", 0},
                                            {"节", "K", "记事本.lnk", 0},
                                            {"节", "kor", "??", 0},
                                            {"节", "mix", "A?B", 0},
                                            {"s", "a", "1", 1}};
    std::vector<ReadCase> cases{
        {"names match without regard to ASCII case, blanks around them trimmed",
         "[Count]\r\nKeySetCount=3\r\n",
         {{"Count", "KeySetCount", "3", 3},
          {"COUNT", "keysetcount", "3", 3},
          {" Count\t", "\tKeySetCount ", "3", 3},
          {"\x1A" "Count", "KeySetCount\x1A", "3", 3},
          {"Count", "Key", kMissing, kIntDefault},
          {"Other", "KeySetCount", kMissing, kIntDefault}}},
        {"blanks around names and values are trimmed, blanks inside kept",
         "  [ S ]  \r\n a = x y \r\n\tb\t=\tv\t\r\nc\x0B=\x0C" "w\x1A\r\n",
         {{"S", "a", "x y", 0}, {"S", "b", "v", 0}, {"S", "c", "w", 0}}},
        {"the ideographic space is no blank",
         "[S]\r\na　=　v\r\n",
         {{"S", "a", kMissing, kIntDefault}, {"S", "a　", "　v", 0}}},
        {"a line without = reads as missing, hides a later line of that key, and is not listed",
         "[S]\r\nlonely\r\na\r\na=1\r\nb=2\r\n",
         {{"S", "lonely", kMissing, kIntDefault}, {"S", "a", kMissing, kIntDefault}, {"S", "b", "2", 2}},
         {{"S", {"a", "b"}}}},
        {"the first of duplicate sections and keys wins; a key given twice is listed twice",
         "[S]\r\na=1\r\nA=2\r\n[s]\r\na=3\r\nb=4\r\n",
         {{"S", "a", "1", 1}, {"S", "b", kMissing, kIntDefault}},
         {{"s", {"a", "A"}}}},
        {"a line whose first non-blank character is ; is a comment; # is none, nor an inline ;",
         "[S]\r\n;a=1\r\n  ; b = 2\r\n# c=3\r\nd=4 ;x\r\n;[T]\r\nt=5\r\n\t;e=6\r\n",
         {{"S", ";a", kMissing, kIntDefault},
          {"S", "a", kMissing, kIntDefault},
          {"S", "; b", kMissing, kIntDefault},
          {"S", "# c", "3", 3},
          {"S", "d", "4 ;x", 4},
          {"S", "t", "5", 5},
          {"T", "t", kMissing, kIntDefault},
          {"S", ";e", kMissing, kIntDefault}},
         {{"S", {"# c", "d", "t"}}}},
        {"matching quotes around two or more characters are taken off",
         "[S]\r\na=\"x\"\r\nb='y'\r\nc=\"\r\nd=\"'\r\ne=\"\"\r\nf='\r\ng=\"x\r\nh=\" x \"\r\ni='\"\r\n",
         {{"S", "a", "x", 0},
          {"S", "b", "y", 0},
          {"S", "c", "\"", 0},
          {"S", "d", "\"'", 0},
          {"S", "e", "", kIntDefault},
          {"S", "f", "'", 0},
          {"S", "g", "\"x", 0},
          {"S", "h", " x ", 0},
          {"S", "i", "'\"", 0}}},
        {"the value runs from the first =",
         "[S]\r\nx==2\r\n=1\r\ny=\r\n",
         {{"S", "x", "=2", 0}, {"S", "", "1", 1}, {"S", "y", "", kIntDefault}}},
        {"the empty section name is a [] header; the lines above the first header are in no section",
         "a=1\r\n[S]\r\nb=2\r\n[]\r\nc=3\r\n",
         {{"", "a", kMissing, kIntDefault}, {"S", "b", "2", 2}, {"", "c", "3", 3}},
         {{"", {"c"}}}},
        {"a header's name ends at its first ], what follows is ignored",
         "[A]b]c\r\nk=1\r\n[T]x=5\r\nm=2\r\n[x]=1\r\n[KeyName] ; paths [old]\r\nF5=C:\\a.exe\r\n",
         {{"A", "k", "1", 1},
          {"A]b", "k", kMissing, kIntDefault},
          {"T", "m", "2", 2},
          {"T", "x", kMissing, kIntDefault},
          {"x", "", kMissing, kIntDefault},
          {"KeyName", "F5", "C:\\a.exe", 0}},
         {{"T", {"m"}}}},
        {"a header line without ] opens its section, named by the rest of the line",
         "[S]\r\nq=0\r\n[T\r\na=1\r\n[U=5\r\nb=2\r\n [ V \t\r\nc=3\r\n",
         {{"S", "a", kMissing, kIntDefault},
          {"T", "a", "1", 1},
          {"S", "[T", kMissing, kIntDefault},
          {"S", "[U", kMissing, kIntDefault},
          {"U=5", "b", "2", 2},
          {"V", "c", "3", 3}},
         {{"S", {"q"}}}},
        {"CR LF, LF and CR each end a line, also mixed",
         "[S]\ra=1\rb=2\nc=3\r\n\rd=4\n\re=5",
         {{"S", "a", "1", 1}, {"S", "b", "2", 2}, {"S", "c", "3", 3}, {"S", "d", "4", 4}, {"S", "e", "5", 5}}},
        {"a file without a final line end",
         "[S]\na=1\nb=2",
         {{"S", "a", "1", 1}, {"S", "b", "2", 2}}},
        {"a NUL ends a value but not the line",
         "[S]\r\na=1\0b=2\r\nc=3\r\nd=  \0x\r\ne=x \0\r\nf='x\0'\r\ng='x'\0z\r\n"s,
         {{"S", "a", "1", 1},
          {"S", "b", kMissing, kIntDefault},
          {"S", "c", "3", 3},
          {"S", "d", "", kIntDefault},
          {"S", "e", "x ", 0},
          {"S", "f", "'x", 0},
          {"S", "g", "x", 0}}},
        {"a NUL ends a name where it stands, after the blanks are trimmed",
         "[S\0x]\r\na\0b=2\r\nc \0=3\r\n[T \0]\r\nt=1\r\n[U\0 ]\r\nu=1\r\n"s,
         {{"S", "a", "2", 2},
          {"S", "c", kMissing, kIntDefault},
          {"T", "t", kMissing, kIntDefault},
          {"U", "u", "1", 1}}},
        {"a line starting with NUL is a key line",
         "[T]\r\n\0[S]\r\na=2\r\n"s,
         {{"S", "a", kMissing, kIntDefault}, {"T", "a", "2", 2}}},
        {"integers: sign, 0x 0o 0b prefixes in lower case, decimal, stopping at other characters",
         "[N]\r\na=12\r\nb=+12\r\nc=-12\r\nd=0x1F\r\ne=0X1F\r\nf=0x\r\ng=-0x10\r\nh=0b101\r\n"
         "i=0o17\r\nj=017\r\nk=08\r\nl=12abc\r\nm=abc\r\nn=\"-3\"\r\no=' 7'\r\np=+-5\r\n"
         "q=1.5\r\nr=１２\r\ns=\x01" "5\r\nt=0B1\r\n",
         {{"N", "a", "12", 12},      {"N", "b", "+12", 12},     {"N", "c", "-12", -12},
          {"N", "d", "0x1F", 31},    {"N", "e", "0X1F", 0},     {"N", "f", "0x", 0},
          {"N", "g", "-0x10", -16},  {"N", "h", "0b101", 5},    {"N", "i", "0o17", 15},
          {"N", "j", "017", 17},     {"N", "k", "08", 8},       {"N", "l", "12abc", 12},
          {"N", "m", "abc", 0},      {"N", "n", "-3", -3},      {"N", "o", " 7", 7},
          {"N", "p", "+-5", 0},      {"N", "q", "1.5", 1},      {"N", "r", "１２", 0},
          {"N", "s", "\x01" "5", 5}, {"N", "t", "0B1", 0}}},
        {"integers wrap at 32 bits and only their first 29 characters count",
         "[N]\r\na=2147483648\r\nb=4294967297\r\nc=-2147483649\r\nd=99999999999999999999\r\n"
         "e=0xffffffff\r\nf=100000000000000000000000000000\r\ng=0000000000000000000000000000012\r\n"
         "h=\"12345678901234567890123456789\"\r\ni=''\r\n",
         {{"N", "a", "2147483648", -2147483647 - 1},
          {"N", "b", "4294967297", 1},
          {"N", "c", "-2147483649", 2147483647},
          {"N", "d", "99999999999999999999", 1661992959},
          {"N", "e", "0xffffffff", -1},
          {"N", "f", "100000000000000000000000000000", 268435456},
          {"N", "g", "0000000000000000000000000000012", 0},
          {"N", "h", "12345678901234567890123456789", -1103563954},
          {"N", "i", "", kIntDefault}}},
        {"values of any length come back whole",
         "[S]\r\nlong=" + longValue + "\r\nlonger=" + veryLongValue + "\r\n",
         {{"S", "long", longValue, 0}, {"S", "longer", veryLongValue, 0}}},
        {"code page 936 names and values",
         "[KeyDesc]\r\nF7=文件：记事本.lnk   热键：F7\r\n[中文]\r\n名字=值\r\n",
         {{"KeyDesc", "f7", "文件：记事本.lnk   热键：F7", 0}, {"中文", "名字", "值", 0}}},
        {"a trail byte is no letter: it does not fold",
         "[S]\r\n\x81" "A=1\r\n\x81" "a=2\r\n",
         {{"S", "\x81" "A", "1", 1}, {"S", "\x81" "a", "2", 2}}},
        {"only ASCII letters fold: full-width, Greek and Cyrillic letters do not",
         "[Ａ]\r\nА=1\r\nΑ=2\r\n",
         {{"Ａ", "А", "1", 1}, {"ａ", "А", kMissing, kIntDefault}, {"Ａ", "а", kMissing, kIntDefault},
          {"Ａ", "α", kMissing, kIntDefault}}},
        {"a lead byte takes the next byte with it: a LF, a CR, =, ]",
         "[S]\r\na=\x81\nb=2\nc=3\r\nd\x81=4\r\n[T\x81]\r\ne=5\r\n[U]\rf=\x81\rg=6\rh=7\r\n",
         {{"S", "b", kMissing, kIntDefault},
          {"S", "c", "3", 3},
          {"S", "d", kMissing, kIntDefault},
          {"S", "e", kMissing, kIntDefault},
          {"T\x81]", "e", "5", 5},
          {"U", "g", kMissing, kIntDefault},
          {"U", "h", "7", 7}}},
        {"a lead byte before a NUL stands alone",
         "[S]\r\na=\x81\0b=2\r\nc=3\r\n"s,
         {{"S", "b", kMissing, kIntDefault}, {"S", "c", "3", 3}}},
        {"a ] that is a trail byte does not end a header",
         "[S\x81]]\r\nk=1\r\n[T\x81]]x]\r\nm=2\r\n",
         {{"S\x81]", "k", "1", 1}, {"S\x81", "k", kMissing, kIntDefault}, {"T\x81]", "m", "2", 2}}},
        {"UTF-8 with a byte-order mark", Utf8(u8"\uFEFF") + Utf8(unicodeBody), unicodeQueries},
        {"UTF-16 LE with a byte-order mark", Utf16(unicodeBody16, false), unicodeQueries},
        {"UTF-16 BE with a byte-order mark", Utf16(unicodeBody16, true), unicodeQueries},
        {"UTF-16 of odd length: the last byte is ignored", Utf16(unicodeBody16, false) + "x",
         unicodeQueries},
        {"UTF-8 without a mark is read as ANSI",
         Utf8(unicodeBody),
         {{"节", "键", kMissing, kIntDefault}, {"S", "a", "1", 1}}},
        {"UTF-16 without a mark is read as ANSI: every name ends at its first NUL",
         Utf16(u"[S]\r\na=1\r\n", false).substr(2),
         {{"S", "a", kMissing, kIntDefault}, {"", "", kMissing, kIntDefault}}},
        {"UTF-8: keys before the first header in no section, an invalid sequence, a NUL",
         Utf8(u8"\uFEFFa=1\r\n[S]\r\nbad=") + "\xC3(z\r\ntruncated=\xE5\x80\r\nnul=a" + "\0b\r\n"s,
         {{"", "a", kMissing, kIntDefault}, {"S", "bad", "?(z", 0}, {"S", "truncated", "?", 0}, {"S", "nul", "a", 0}}},
        {"UTF-8: the header and comment rules",
         Utf8(u8"\uFEFF[节] ; 注释 [旧]\r\n; 键=旧值\r\n键=值\r\n[中\r\nk=1\r\n"),
         {{"节", "键", "值", 0}, {"节", "; 键", kMissing, kIntDefault}, {"中", "k", "1", 1}},
         {{"节", {"键"}}}},
        {"UTF-8: each invalid part reads as one ?",
         Utf8(u8"\uFEFF[S]\r\n") +
             "a=|\xED\xA0\x80|\r\nb=|\xE0\x80\x80|\r\nc=|\xF0\x80\x80\x80|\r\nd=|\xC0\x80|\r\n"
             "e=|\xF5\x80\x80\x80|\r\nf=|\xE5\x80|\r\ng=|\xED\xA0|\r\nh=|\xBF\x80|\r\ni=|\xE5\xE5|\r\n"
             "j=|\xF4\x90\x80\x80|\r\nk=|\xF0\x9F\x98|\r\nl=|\xEF\xBF\xBF|\r\nm=|\xF0\x9F\x98\x80|\r\n",
         {{"S", "a", "|??|", 0}, {"S", "b", "|??|", 0}, {"S", "c", "|???|", 0}, {"S", "d", "|??|", 0},
          {"S", "e", "|????|", 0}, {"S", "f", "|?|", 0}, {"S", "g", "|?|", 0}, {"S", "h", "|??|", 0},
          {"S", "i", "|??|", 0}, {"S", "j", "|???|", 0}, {"S", "k", "|?|", 0}, {"S", "l", "|?|", 0},
          {"S", "m", "|??|", 0}}},
        {"UTF-8: a second byte-order mark is part of the first line",
         Utf8(u8"\uFEFF\uFEFF[S]\r\na=1\r\n"),
         {{"S", "a", kMissing, kIntDefault}}},
        {"UTF-16: a lone surrogate reads as ?, a character beyond the code page as ?",
         Utf16(u"[S]\r\nsur=a\xD800" u"b\r\nemoji=x\U0001F600y\r\nc=3\n", false),
         {{"S", "sur", "a?b", 0}, {"S", "emoji", "x??y", 0}, {"S", "c", "3", 3}}},
        {"UTF-8: the ideographic space is no blank",
         Utf8(u8"\uFEFF[S]\r\nsp=\u3000x\u3000\r\n"),
         {{"S", "sp", "　x　", 0}}},
        {"a file that is only a byte-order mark", Utf8(u8"\uFEFF"), {{"S", "a", kMissing, kIntDefault}}},
        {"an empty file", "", {{"S", "a", kMissing, kIntDefault}, {"", "", kMissing, kIntDefault}}},
    };
    for (const HandEditedKeySet& keySet : HandEditedKeySets()) cases.push_back(ReadCaseOf(keySet));
    return cases;
}

}  // namespace profile_cases
