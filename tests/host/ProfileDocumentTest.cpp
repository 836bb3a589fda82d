// The key set file codec: our reader against what the profile functions of Windows read,
// our writer changing only the line it writes, and the key set file through both.

#include <gtest/gtest.h>

#include <random>

#include "../cases/KeySetEntries.h"
#include "../cases/ProfileReadCases.h"
#include "catalogue/KeySetFile.h"
#include "catalogue/ProfileDocument.h"
#include "catalogue/UnicodeText.h"
#include "platform/sim/IconvCodePage.h"

namespace {

using namespace std::string_literals;
using profile_cases::Utf16;
using profile_cases::Utf8;

// One code page object serves every document of a test. It belongs to the fixture and so outlives
// the documents, which are locals. A test that starts without a file builds its ProfileDocument
// from the code page alone instead of calling Parse.
class Profile : public testing::Test {
protected:
    ProfileDocument Parse(std::string_view bytes) { return ProfileDocument::Parse(bytes, codePage); }
    IconvCodePage codePage;
};

// Puts each shared case through the three ways of reading: a text, a number with a default, and
// the list of keys. The trace names the case, section and key, since one file may carry several
// queries.
TEST_F(Profile, ReadsEveryFileAsWindows) {
    for (const profile_cases::ReadCase& readCase : profile_cases::ReadCases()) {
        const ProfileDocument file = Parse(readCase.file);
        for (const profile_cases::Query& query : readCase.queries) {
            SCOPED_TRACE(std::string(readCase.name) + ": [" + query.section + "] " + query.key);
            EXPECT_EQ(file.GetString(query.section, query.key), query.text);
            EXPECT_EQ(file.GetInt(query.section, query.key, profile_cases::kIntDefault), query.number);
        }
        for (const profile_cases::KeyList& list : readCase.keyLists)
            EXPECT_EQ(file.KeysOf(list.section), list.keys) << readCase.name << ": [" << list.section << "]";
    }
}

TEST_F(Profile, KeysOfListsEveryKeyLineWithAValueInFileOrder) {
    const ProfileDocument file = Parse(
        "top=0\r\n[S]\r\nb=1\r\nhidden\r\nlonely\r\nA=2\r\n; note=x\r\nhidden=3\r\na=4\r\n;c=5\r\n"
        "[s]\r\nd=6\r\n[]\r\ne=7\r\n");
    // The first "hidden" line and "lonely" have no = and are passed over, so hidden is listed
    // where its later line with a value stands. A and a are both listed, although a lookup takes
    // them for one name. d is left out because the second [s] is a section of its own, and the
    // first of a name is the one read.
    EXPECT_EQ(file.KeysOf("s"), (std::vector<std::string>{"b", "A", "hidden", "a"}));
    // top=0 stands before the first header and belongs to no section, not to the one with the
    // empty name.
    EXPECT_EQ(file.KeysOf(""), (std::vector<std::string>{"e"}));
    EXPECT_TRUE(file.KeysOf("missing").empty());
}

// Where Wine gives "?" for a lead byte whose pair is no character, we give the bytes as
// they stand, so that a save writes them back unchanged.
TEST_F(Profile, MalformedDoubleByteCharactersComeBackAsTheyStand) {
    // In code page 936 the byte 0x81 starts a double-byte character, but 0x7F cannot be its second
    // byte, and the value of b ends before any second byte comes.
    const ProfileDocument file = Parse("[S]\r\na=\x81\x7F\r\nb=\x81");
    EXPECT_EQ(file.GetString("S", "a"), "\x81\x7F");
    EXPECT_EQ(file.GetString("S", "b"), "\x81");
}

TEST_F(Profile, WritingBackGivesEveryByteThatWasRead) {
    // Inputs that a reader could easily tidy up: mixed line ends, NULs, lines of a megabyte,
    // broken UTF-8, lone surrogates, an odd last byte, and byte order marks that stand alone or
    // are cut short. U+0A0D and U+0D0A are single characters made of the bytes of CR and LF, so a
    // search for line ends by bytes would split them. The s suffix keeps the NULs; without it a
    // literal would end at the first one.
    std::vector<std::string> files{
        "",
        "\r\r\n\n\r",
        "[S]\0\r\na\0=\0\r\n\0\0"s,
        "[S]\ra=1\rb=2",
        "[S]\r\nk=" + std::string(1 << 20, 'v') + "\r\n" + std::string(1 << 20, '[') + "\n",
        Utf8(u8"\uFEFF[S]\r\nbad=\xC3(\r\n") + "\xFF\xFE\r\n",
        Utf16(u"[S]\r\nsur=\xDC00\xD800\r\n", false) + "x",
        Utf16(u"[S]\rk=\x0A0D\x0D0A\n", true),
        "\xFF\xFE",
        "\xEF\xBB",
    };
    for (const profile_cases::ReadCase& readCase : profile_cases::ReadCases()) files.push_back(readCase.file);
    // The fixed seed gives the same 300 inputs on every run, so a failure can be repeated.
    std::mt19937 random(936);
    const std::string alphabet = "[]= \t\r\n\0\x81\xFE\"';aA\xEF\xBB\xBF\xFF"s;
    for (int i = 0; i < 300; ++i) {
        std::string bytes(random() % 512, '\0');
        // Three bytes in four come from the alphabet of characters that mean something to the
        // parser, and the rest can be anything. Lengths run from 0 to 511.
        for (char& byte : bytes)
            byte = random() % 4 ? alphabet[random() % alphabet.size()] : char(random());
        // A third of the inputs gets a UTF-16 mark, a third a UTF-8 mark and a third none, so the
        // same kind of noise goes through each decoding. With UTF-16 an odd length also leaves
        // half a character at the end.
        if (i % 3 == 1) bytes.insert(0, "\xFF\xFE");
        if (i % 3 == 2) bytes.insert(0, "\xEF\xBB\xBF");
        files.push_back(bytes);
    }
    // Nothing is written between Parse and Serialize, so any difference is a loss in reading or an
    // unasked repair.
    for (const std::string& bytes : files) EXPECT_EQ(Parse(bytes).Serialize(), bytes);
}

// before and after are whole files in bytes, and section, key and value are the one SetString call
// between them. The texts for the call are in the code page even where the file is UTF-8 or
// UTF-16.
struct WriteCase {
    const char* name;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

TEST_F(Profile, AWriteChangesOnlyTheLineItWrites) {
    // Some literals are split, as in "\x81" "A=1", because a hex escape takes in every hex digit
    // that follows, and A or b would become part of it. In that row 0x81 and A form one
    // double-byte character, so its second byte is no letter and does not match the a of the other
    // key: the write adds a line instead of replacing one.
    const std::vector<WriteCase> cases{
        {"replaces the value in place, the rest of the line and the file kept",
         "; top\r\n[S]\r\n  a = 1  \r\n; note\r\n\r\n[T]\r\nz=9\r\n", "S", "a", "2",
         "; top\r\n[S]\r\n  a = 2  \r\n; note\r\n\r\n[T]\r\nz=9\r\n"},
        {"names match without regard to case, the line keeps its own spelling",
         "[count]\r\nkeysetcount=3\r\n", "Count", "KeySetCount", "2", "[count]\r\nkeysetcount=2\r\n"},
        {"a new key goes after the last key line of its section, before blank lines",
         "[S]\r\na=1\r\n\r\n \r\n[T]\r\nz=9\r\n", "S", "b", "2",
         "[S]\r\na=1\r\nb=2\r\n\r\n \r\n[T]\r\nz=9\r\n"},
        {"a new key goes before the comments and blank lines after the last key line",
         "[S]\r\na=1\r\n; end\r\n\r\n", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n; end\r\n\r\n"},
        {"comments between key lines stay where they are",
         "[S]\r\n; head\r\na=1\r\n; mid\r\n\r\nb=2\r\n  ; tail\r\n\r\n; [T] below\r\n[T]\r\n", "S",
         "c", "3", "[S]\r\n; head\r\na=1\r\n; mid\r\n\r\nb=2\r\nc=3\r\n  ; tail\r\n\r\n; [T] below\r\n[T]\r\n"},
        {"a new key of a section of comments goes right after its header",
         "[S]\r\n; a=1\r\n[T]\r\n", "S", "a", "2", "[S]\r\na=2\r\n; a=1\r\n[T]\r\n"},
        {"a commented-out line of the key is not written: the write adds a line",
         "[S]\r\n;a=1\r\nb=1\r\n", "S", "a", "2", "[S]\r\n;a=1\r\nb=1\r\na=2\r\n"},
        {"a comment that ends the file without a line end stays so",
         "[S]\r\na=1\r\n; end", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n; end"},
        {"a new key of an empty section goes right after its header", "[S]\r\n[T]\r\n", "S", "a",
         "1", "[S]\r\na=1\r\n[T]\r\n"},
        {"a header's name ends at its first ]: the section is found",
         "[S] ; note [x]\r\na=1\r\n", "S", "b", "2", "[S] ; note [x]\r\na=1\r\nb=2\r\n"},
        {"a header line without ] opens its section", "[S\r\na=1\r\n", "s", "A", "2",
         "[S\r\na=2\r\n"},
        {"a missing section goes at the end of the file", "[S]\r\na=1\r\n\r\n", "T", "b", "2",
         "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n"},
        {"a missing file gets the section and the key", "", "Count", "KeySetCount", "0",
         "[Count]\r\nKeySetCount=0\r\n"},
        {"no final line end: a key added after the last line gives it one", "[S]\r\na=1", "S", "b",
         "2", "[S]\r\na=1\r\nb=2\r\n"},
        {"no final line end: so does a section added after it", "[S]\r\na=1", "T", "x", "1",
         "[S]\r\na=1\r\n[T]\r\nx=1\r\n"},
        {"no final line end: a value replaced in the last line gives it CR LF", "[S]\r\na=1", "S",
         "a", "2", "[S]\r\na=2\r\n"},
        {"no final line end: so does a = given to the last line", "[S]\r\na", "S", "a", "1",
         "[S]\r\na=1\r\n"},
        {"a header without a line end", "[S]", "S", "a", "1", "[S]\r\na=1\r\n"},
        {"lines ending in LF keep it, a new line ends in CR LF", "[S]\na=1\nb=1\n", "S", "c", "3",
         "[S]\na=1\nb=1\nc=3\r\n"},
        {"a replaced value keeps its line's LF", "[S]\na=1\nb=1\n", "S", "a", "2", "[S]\na=2\nb=1\n"},
        {"lines ending in CR", "[S]\ra=1\r", "S", "b", "2", "[S]\ra=1\rb=2\r\n"},
        {"a line of the key without = gets one", "[S]\r\n  a  \r\n", "S", "a", "1",
         "[S]\r\n  a=1  \r\n"},
        {"a line of the key without = whose name a NUL cut gets the = before the NUL",
         "[S]\r\na\0junk\r\n"s, "S", "a", "1", "[S]\r\na=1\0junk\r\n"s},
        {"the first of duplicate keys is written",
         "[S]\r\na=1\r\na=2\r\n[S]\r\nb=1\r\n", "S", "a", "9", "[S]\r\na=9\r\na=2\r\n[S]\r\nb=1\r\n"},
        {"a new key goes into the first of duplicate sections",
         "[S]\r\na=1\r\na=2\r\n[S]\r\nb=1\r\n", "S", "b", "9",
         "[S]\r\na=1\r\na=2\r\nb=9\r\n[S]\r\nb=1\r\n"},
        {"the empty section name is a [] header: the lines before the first header are none",
         "a=1\r\n\r\n[S]\r\n", "", "a", "2", "a=1\r\n\r\n[S]\r\n[]\r\na=2\r\n"},
        {"a [] header takes the keys of the empty section name", "a=1\r\n[]\r\na=2\r\n[S]\r\n", "",
         "a", "3", "a=1\r\n[]\r\na=3\r\n[S]\r\n"},
        {"a new key of the empty section name goes after the [] header's last key line",
         "a=1\r\n[]\r\nb=2\r\n\r\n[S]\r\n", "", "a", "3", "a=1\r\n[]\r\nb=2\r\na=3\r\n\r\n[S]\r\n"},
        {"names are written without the blanks around them", "[ S ]\r\n", " s ", "\tb ", "x",
         "[ S ]\r\nb=x\r\n"},
        {"a new section is written without the blanks around its name", "", " T\t", "b", "x",
         "[T]\r\nb=x\r\n"},
        {"a value that a NUL ended is replaced whole", "[S]\r\na=old\0junk\r\nb=1\r\n"s, "S", "a",
         "new", "[S]\r\na=new\r\nb=1\r\n"},
        {"code page 936 texts", "[KeyName]\r\nF7=C:\\a.lnk\r\n", "KeyName", "F7",
         "C:\\Links\\记事本.lnk", "[KeyName]\r\nF7=C:\\Links\\记事本.lnk\r\n"},
        {"a trail byte does not fold: another key", "[S]\r\n\x81" "A=1\r\n", "S", "\x81" "a", "2",
         "[S]\r\n\x81" "A=1\r\n\x81" "a=2\r\n"},
        {"values of any length", "[S]\r\na=1\r\n", "S", "a", std::string(1000, 'p'),
         "[S]\r\na=" + std::string(1000, 'p') + "\r\n"},
        {"UTF-8: a value replaced", Utf8(u8"\uFEFF[节]\r\n键=旧\r\n"), "节", "键", "新值",
         Utf8(u8"\uFEFF[节]\r\n键=新值\r\n")},
        {"UTF-8: a key added, an invalid sequence kept", Utf8(u8"\uFEFF[节]\r\nx=\xC3(\r\n"), "节",
         "名", "值", Utf8(u8"\uFEFF[节]\r\nx=\xC3(\r\n名=值\r\n")},
        {"UTF-16 LE: a value replaced, a lone surrogate kept",
         Utf16(u"[S]\r\nsur=a\xD800" u"b\r\nk=旧\r\n", false), "S", "k", "新",
         Utf16(u"[S]\r\nsur=a\xD800" u"b\r\nk=新\r\n", false)},
        {"UTF-16 BE: a section added", Utf16(u"[S]\r\na=1", true), "中", "键", "值",
         Utf16(u"[S]\r\na=1\r\n[中]\r\n键=值\r\n", true)},
        {"UTF-16 of odd length keeps its last byte", Utf16(u"[S]\r\na=1\r\n", false) + "x", "S",
         "b", "2", Utf16(u"[S]\r\na=1\r\nb=2\r\n", false) + "x"},
    };
    for (const WriteCase& writeCase : cases) {
        SCOPED_TRACE(writeCase.name);
        ProfileDocument file = Parse(writeCase.before);
        file.SetString(writeCase.section, writeCase.key, writeCase.value);
        EXPECT_EQ(file.Serialize(), writeCase.after);
        // The value is read twice: here from the document just written to, and below from its
        // bytes parsed afresh. Together they show that the document's own view of its lines has
        // not drifted from what it serializes.
        EXPECT_EQ(file.GetString(writeCase.section, writeCase.key), writeCase.value);
        EXPECT_EQ(Parse(file.Serialize()).GetString(writeCase.section, writeCase.key), writeCase.value);
    }
}

TEST_F(Profile, ACommentIsFoundByNoReadNoKeyListAndNoWrite) {
    const std::string before = "[S]\r\n;a=1\r\n  ; b=2\r\nc=3\r\n";
    ProfileDocument file = Parse(before);
    EXPECT_EQ(file.GetString("S", ";a"), std::nullopt);
    EXPECT_EQ(file.GetString("S", "; b"), std::nullopt);
    EXPECT_EQ(file.KeysOf("S"), (std::vector<std::string>{"c"}));
    // The existing ;a=1 line is not taken for the key, so the write adds a line. It goes after
    // c=3, the last key line, which here is the end of the file.
    file.SetString("S", ";a", "9");
    EXPECT_EQ(file.Serialize(), before + ";a=9\r\n") << "a new line, which is a comment too";
    EXPECT_EQ(file.GetString("S", ";a"), std::nullopt);
    EXPECT_EQ(file.KeysOf("S"), (std::vector<std::string>{"c"}));
}

// A name that starts with "[" or ";" or holds "=" (a section's: "]") writes a line that
// reads as something else; the document then reads as its bytes do, and later writes go
// where a read of the file finds them.
TEST_F(Profile, AWriteWhoseLineReadsAsSomethingElseLeavesTheDocumentAsItsBytesSay) {
    struct Write {
        std::string section, key, value;
    };
    // An empty text means that the name must not be found.
    struct Read {
        std::string section, key;
        std::optional<std::string> text;
    };
    // In the first row the write of "[x" leaves the line [x=7, a header without ] whose section is
    // named x=7. F9 must then go above it, or it would leave HotKey. In the third row each ;a line
    // is a comment, so the next write again goes right after b=1, the last key line. That is why
    // ;a=2 stands above ;a=1 and c=3 above both. In the last row k=v=1 reads as key k with the
    // value v=1, which the second write replaces.
    const struct {
        const char* name;
        std::string before;
        std::vector<Write> writes;
        std::string after;
        std::vector<Read> reads;
    } cases[] = {
        {"a key starting with [ writes a header: the next key of its section goes before it",
         "[HotKey]\r\nF5=1\r\n[KeyName]\r\nF5=a\r\n",
         {{"HotKey", "[x", "7"}, {"HotKey", "F9", "9"}, {"KeyName", "F9", "b"}},
         "[HotKey]\r\nF5=1\r\nF9=9\r\n[x=7\r\n[KeyName]\r\nF5=a\r\nF9=b\r\n",
         {{"HotKey", "F9", "9"}, {"HotKey", "[x", std::nullopt}, {"x=7", "F9", std::nullopt}, {"KeyName", "F9", "b"}}},
        {"a section name with ] writes a header of the name before it: no write finds it again",
         "[a]\r\nk=1\r\n", {{"a]b", "k", "2"}, {"a]b", "k", "3"}},
         "[a]\r\nk=1\r\n[a]b]\r\nk=2\r\n[a]b]\r\nk=3\r\n",
         {{"a]b", "k", std::nullopt}, {"a", "k", "1"}}},
        {"a key starting with ; writes a comment, a new one each time", "[S]\r\nb=1\r\n",
         {{"S", ";a", "1"}, {"S", ";a", "2"}, {"S", "c", "3"}}, "[S]\r\nb=1\r\nc=3\r\n;a=2\r\n;a=1\r\n",
         {{"S", ";a", std::nullopt}, {"S", "c", "3"}}},
        {"a key holding = writes a key of the name before the =", "[S]\r\n", {{"S", "k=v", "1"}, {"S", "k", "2"}},
         "[S]\r\nk=2\r\n", {{"S", "k=v", std::nullopt}, {"S", "k", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileDocument file = Parse(c.before);
        // The writes go into one document with no parse between them, so each one has to see the
        // lines of the earlier ones as a reader would.
        for (const Write& write : c.writes) file.SetString(write.section, write.key, write.value);
        EXPECT_EQ(file.Serialize(), c.after);
        // Each read is asked of the written document and of its bytes parsed again, and both must
        // give the same answer.
        const ProfileDocument reread = Parse(file.Serialize());
        for (const Read& read : c.reads) {
            EXPECT_EQ(file.GetString(read.section, read.key), read.text) << "[" << read.section << "] " << read.key;
            EXPECT_EQ(reread.GetString(read.section, read.key), read.text) << "[" << read.section << "] " << read.key;
        }
    }
}

// What a read gives, written back, is no change: not even to the quotes or blanks around
// the value, nor to characters that the code page cannot hold and the read gave as "?".
TEST_F(Profile, AWriteOfWhatAReadGivesLeavesTheLineAsItWas) {
    // A write has to be compared with what a read gives, not with the bytes in the file. The lone
    // surrogate in the last row reads as a?b, and writing a?b back must leave the surrogate in
    // place instead of storing a question mark.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"quotes around the value", "[S]\r\na=\"C:\\x y.exe\"\r\n"},
        {"blanks around the value and the name", "[S]\r\n a =  1  \r\n"},
        {"a value that a NUL ended", "[S]\r\na=old\0junk\r\n"s},
        {"a double-byte character whose pair is no character", "[S]\r\na=\x81\x7F\r\n"},
        {"UTF-8: a path with Korean letters", Utf8(u8"\uFEFF[S]\r\na=C:\\한글\\a.exe\r\n")},
        {"UTF-8: an invalid sequence", Utf8(u8"\uFEFF[S]\r\na=x") + "\xC3(\r\n"},
        {"UTF-16 LE: a path with Korean letters", Utf16(u"[S]\r\na=C:\\한글\\a.exe\r\n", false)},
        {"UTF-16 BE: a character beyond the BMP", Utf16(u"[S]\r\na=x\U0001F600y\r\n", true)},
        {"UTF-16: a lone surrogate", Utf16(u"[S]\r\na=a\xD800" u"b\r\n", false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileDocument file = Parse(c.file);
        // Read under s and A but written under S and a, so the unchanged line is also found
        // without regard to case.
        const auto read = file.GetString("s", "A");
        ASSERT_TRUE(read);
        file.SetString("S", "a", *read);
        EXPECT_EQ(file.Serialize(), c.file);
        // One character more makes it a different value. It must be stored even where the line
        // held something the code page cannot express; otherwise the rule above would block real
        // edits.
        file.SetString("S", "a", *read + "x");
        EXPECT_NE(file.Serialize(), c.file) << "another value is written";
        EXPECT_EQ(file.GetString("S", "a"), *read + "x");
    }
}

TEST_F(Profile, AReadTellsWhetherTheValueCameThroughWhole) {
    const struct {
        const char* name;
        std::string file;
        std::optional<std::string> text;
        bool whole;
    } cases[] = {
        {"ANSI: bytes as they stand", "[S]\r\na=C:\\记事本\x81\x7F\r\n", "C:\\记事本\x81\x7F", true},
        {"UTF-8: Chinese", Utf8(u8"\uFEFF[S]\r\na=C:\\记事本.lnk\r\n"), "C:\\记事本.lnk", true},
        {"UTF-8: Korean letters", Utf8(u8"\uFEFF[S]\r\na=C:\\한글\\a.exe\r\n"), "C:\\??\\a.exe", false},
        {"UTF-8: a question mark of its own", Utf8(u8"\uFEFF[S]\r\na=why?\r\n"), "why?", true},
        {"UTF-8: an invalid sequence", Utf8(u8"\uFEFF[S]\r\na=x") + "\xC3(\r\n", "x?(", false},
        {"UTF-16: Chinese", Utf16(u"[S]\r\na=值一\r\n", false), "值一", true},
        {"UTF-16: Korean letters", Utf16(u"[S]\r\na=C:\\한글\r\n", true), "C:\\??", false},
        {"UTF-16: a lone surrogate", Utf16(u"[S]\r\na=a\xD800" u"b\r\n", false), "a?b", false},
        {"UTF-16: the replacement character", Utf16(u"[S]\r\na=\xFFFD\r\n", false), "?", false},
        {"UTF-16: a missing key", Utf16(u"[S]\r\nb=1\r\n", false), std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected answer, so a GetString that never sets the flag
        // fails the check.
        bool whole = !c.whole;
        EXPECT_EQ(Parse(c.file).GetString("S", "a", whole), c.text);
        EXPECT_EQ(whole, c.whole);
    }
}

TEST_F(Profile, ANewDocumentTakesManyKeysInFileOrder) {
    // Goes round the eleven names F2 to F12: 0 gives F2, 10 gives F12 and 11 gives F2 again.
    const auto keyName = [](int i) { return std::string(1, 'F').append(std::to_string(2 + i % 11)); };
    ProfileDocument file(codePage);
    // The two sections are written in turn. VK gets a new key each time, although KeyName already
    // stands after it, so every VK line goes into the middle of the file. KeyName has only eleven
    // keys, and its values are replaced over and over.
    for (int i = 0; i < 10000; ++i) {
        file.SetString("VK", "VK_" + std::to_string(i), keyName(i));
        file.SetString("KeyName", keyName(i), "path " + std::to_string(i));
    }
    const ProfileDocument reread = Parse(file.Serialize());
    ASSERT_EQ(reread.KeysOf("VK").size(), 10000u);
    EXPECT_EQ(reread.KeysOf("VK")[9999], "VK_9999");
    // 5000 leaves 6 when divided by 11, and 2 + 6 gives F8. The lower-case names also show that
    // the lookup ignores case.
    EXPECT_EQ(reread.GetString("vk", "vk_5000"), "F8");
    EXPECT_EQ(reread.KeysOf("KeyName").size(), 11u);
    // F12 belongs to the numbers that leave 10 when divided by 11, and 9998 is the last of them
    // below 10000, so its path is the one that remains.
    EXPECT_EQ(reread.GetString("KeyName", "F12"), "path 9998");
}

// --- the key set file through the codec ------------------------------------------------

const std::vector<HotKeyItem> kTwoEntries{
    {1000, "D:\\Tools\\editor.exe", "F2", "文件：editor.exe   热键：F2"},
    {1001, "C:\\Links\\记事本.lnk", "F7", "文件：记事本.lnk   热键：F7"},
};

// The file that a save of kTwoEntries gives. VK maps a position to a key name, and the other
// sections are keyed by that name: F2 leads to the id 1000, the path and the list line. The path
// is the item's strKeyName, while the name "F2" is its strHotKey.
const std::string kTwoEntriesFile =
    "[Count]\r\nKeySetCount=2\r\n"
    "[VK]\r\nVK_0=F2\r\nVK_1=F7\r\n"
    "[HotKey]\r\nF2=1000\r\nF7=1001\r\n"
    "[KeyName]\r\nF2=D:\\Tools\\editor.exe\r\nF7=C:\\Links\\记事本.lnk\r\n"
    "[KeyDesc]\r\nF2=文件：editor.exe   热键：F2\r\nF7=文件：记事本.lnk   热键：F7\r\n";

TEST_F(Profile, KeySetSaveWritesTheTwoEntryFileByteForByteAndSavesAgainUnchanged) {
    ProfileDocument file(codePage);
    WriteKeySetEntries(file, ListOf(kTwoEntries));
    ASSERT_EQ(file.Serialize(), kTwoEntriesFile);

    // Not const, because the second save goes into this document. Saving over a parsed file takes
    // the path of lines that already exist, where the first save had to create them all.
    ProfileDocument reread = Parse(file.Serialize());
    const std::vector<HotKeyItem> loaded = ReadKeySetEntries(reread);
    ExpectSameEntries(loaded, kTwoEntries);
    WriteKeySetEntries(reread, ListOf(loaded));
    EXPECT_EQ(reread.Serialize(), kTwoEntriesFile);
}

TEST_F(Profile, KeySetSaveAfterADeletionLeavesTheOldLinesAndLoadsOneEntry) {
    ProfileDocument file = Parse(kTwoEntriesFile);
    WriteKeySetEntries(file, ListOf({kTwoEntries[1]}));
    // Only what the remaining entry needs is written: the count becomes 1 and VK_0 changes from F2
    // to F7. The old VK_1 and the three lines of F2 stay behind.
    EXPECT_EQ(file.Serialize(),
              "[Count]\r\nKeySetCount=1\r\n"
              "[VK]\r\nVK_0=F7\r\nVK_1=F7\r\n"
              "[HotKey]\r\nF2=1000\r\nF7=1001\r\n"
              "[KeyName]\r\nF2=D:\\Tools\\editor.exe\r\nF7=C:\\Links\\记事本.lnk\r\n"
              "[KeyDesc]\r\nF2=文件：editor.exe   热键：F2\r\nF7=文件：记事本.lnk   热键：F7\r\n");
    // With a count of 1 only VK_0 is looked at, so neither the leftover VK_1 nor the lines of F2
    // bring an entry back.
    ExpectSameEntries(ReadKeySetEntries(Parse(file.Serialize())), {kTwoEntries[1]});
}

TEST_F(Profile, KeySetTextsOf200And1000BytesLoadBackWhole) {
    // Long enough to show a fixed buffer anywhere between the save and the load, which would cut
    // the text.
    for (const std::size_t length : {200u, 1000u}) {
        SCOPED_TRACE(length);
        // The length is in bytes of code page 936. For 200 this makes 3 + 188 + 11 = 202, and the
        // resize below cuts the last two bytes. They are the ASCII "xe", so no double-byte
        // character is split.
        std::string path = "C:\\" + std::string(length - 12, 'd') + "\\记事本.exe";
        path.resize(length, 'x');
        const std::string line = "文件：" + std::string(length - 20, 'n') + "   热键：F5";
        const std::vector<HotKeyItem> entries{{1000, path, "F5", line}};
        ProfileDocument file(codePage);
        WriteKeySetEntries(file, ListOf(entries));
        ExpectSameEntries(ReadKeySetEntries(Parse(file.Serialize())), entries);
    }
}

TEST_F(Profile, KeySetSaveKeepsLinesAndSectionsItDoesNotUse) {
    // The file mixes what a save must leave alone: a comment, a blank line, a section of another
    // use, a line without =, and one ending in LF only. Its last line has no line end at all.
    ProfileDocument file = Parse(
        "; Keyrunner bindings\r\n[Count]\r\nKeySetCount=1\r\n\r\n[Extra]\r\nColour = blue\r\n"
        "stray line\n[VK]\r\nVK_0=F5\r\n[HotKey]\r\nF5=1000\r\n[KeyName]\r\nF5=C:\\old.exe\r\n"
        "[KeyDesc]\r\nF5=文件：old.exe   热键：F5");
    // F5 is in the file with another path and list line, so its values are replaced in place. F9
    // is new and needs a line in each of the four sections.
    const std::vector<HotKeyItem> entries{
        {1000, "C:\\new.exe", "F5", "文件：new.exe   热键：F5"},
        {1001, "D:\\b.exe", "F9", "文件：b.exe   热键：F9"},
    };
    WriteKeySetEntries(file, ListOf(entries));
    const std::string saved = file.Serialize();
    // Each F9 line follows the F5 line of its section, and VK_1 follows VK_0. The last line had no
    // end: its new value brings CR LF, so that the F9 line added after it starts on a line of its
    // own.
    EXPECT_EQ(saved,
              "; Keyrunner bindings\r\n[Count]\r\nKeySetCount=2\r\n\r\n[Extra]\r\nColour = blue\r\n"
              "stray line\n[VK]\r\nVK_0=F5\r\nVK_1=F9\r\n[HotKey]\r\nF5=1000\r\nF9=1001\r\n"
              "[KeyName]\r\nF5=C:\\new.exe\r\nF9=D:\\b.exe\r\n"
              "[KeyDesc]\r\nF5=文件：new.exe   热键：F5\r\nF9=文件：b.exe   热键：F9\r\n");

    // Loading the result and saving it again must change nothing, so repeated saves do not let the
    // file grow.
    ProfileDocument reread = Parse(saved);
    ExpectSameEntries(ReadKeySetEntries(reread), entries);
    WriteKeySetEntries(reread, ListOf(entries));
    EXPECT_EQ(reread.Serialize(), saved);
}

// A path that the code page cannot hold loads with "?" in its place; a save of the list as
// loaded must not write that over the path.
TEST_F(Profile, KeySetSaveOfAUnicodeFileKeepsAPathTheCodePageCannotHold) {
    const std::u16string body =
        u"[Count]\r\nKeySetCount=3\r\n[VK]\r\nVK_0=F2\r\nVK_1=F5\r\nVK_2=F6\r\n"
        u"[HotKey]\r\nF2=1000\r\nF5=1001\r\nF6=1002\r\n"
        u"[KeyName]\r\nF2=C:\\记事本.exe\r\nF5=D:\\게임\\시작.exe\r\nF6=E:\\x\U0001F600.lnk\r\n"
        u"[KeyDesc]\r\nF2=文件：记事本.exe   热键：F2\r\nF5=文件：시작.exe   热键：F5\r\n"
        u"F6=文件：x\U0001F600.lnk   热键：F6\r\n";
    // The same text in three encodings, so that the load gives the same list for each and the save
    // has to return each file in its own bytes.
    const struct {
        const char* name;
        std::string before;
    } files[] = {
        {"UTF-16 LE", Utf16(body, false)},
        {"UTF-16 BE", Utf16(body, true)},
        {"UTF-8", "\xEF\xBB\xBF" + Utf8FromUtf16(body)},
    };
    for (const auto& [name, before] : files) {
        SCOPED_TRACE(name);
        ProfileDocument file = Parse(before);
        // Receives the positions in the loaded list whose texts did not come through whole. Only
        // by this can a caller tell a "?" put in by the conversion from one that stands in the
        // file.
        std::vector<std::size_t> inexact;
        const std::vector<HotKeyItem> loaded = ReadKeySetEntries(file, &inexact);
        ASSERT_EQ(loaded.size(), 3u);
        EXPECT_EQ(loaded[0].strKeyName, "C:\\记事本.exe");
        EXPECT_EQ(loaded[1].strKeyName, "D:\\??\\??.exe");
        // One character outside the BMP gives two question marks, one for each UTF-16 unit, and it
        // does so for the UTF-8 file as well.
        EXPECT_EQ(loaded[2].strKeyName, "E:\\x??.lnk");
        EXPECT_EQ(inexact, (std::vector<std::size_t>{1, 2}));
        // The save has to go into the document the list was read from. There each value is
        // compared with what its line reads as, and the line stays. In a new document there would
        // be no line to compare with, and the question marks would be stored.
        WriteKeySetEntries(file, ListOf(loaded));
        EXPECT_EQ(file.Serialize(), before);
    }
}

// A hand edit may spell the sections and the position keys in any case ("[vk]", "vk_0"):
// the profile functions read such a file as one that a save wrote, and so does the load.
TEST_F(Profile, KeySetWrittenByHandInAnyCaseLoadsAsTheProfileFunctionsReadIt) {
    for (const profile_cases::HandEditedKeySet& keySet : profile_cases::HandEditedKeySets()) {
        SCOPED_TRACE(keySet.name);
        // The cases describe entries in a plain struct of their own, so they are turned into
        // HotKeyItem here, in the order id, path, key name, list line.
        std::vector<HotKeyItem> expected;
        for (const profile_cases::KeySetEntry& entry : keySet.entries)
            expected.push_back({entry.id, entry.path, entry.keyName, entry.line});
        ExpectSameEntries(ReadKeySetEntries(Parse(keySet.file)), expected);
    }
}

TEST_F(Profile, KeySetHostileCountYieldsOnlyThePositionsTheFileHolds) {
    // The count is the largest 32-bit signed integer. A load that walked every position up to it,
    // or reserved room for as many entries, would not finish in any useful time or memory.
    const ProfileDocument file = Parse(
        "[Count]\r\nKeySetCount=2147483647\r\n[VK]\r\nVK_0=F2\r\nVK_1=F3\r\n[HotKey]\r\nF3=1001\r\n");
    const std::vector<HotKeyItem> entries = ReadKeySetEntries(file);
    // F2 has no line in HotKey and loads all the same: a VK line within the count is enough for an
    // entry. The assertion keeps the indexing below inside the list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].strHotKey, "F2");
    EXPECT_EQ(entries[1].strHotKey, "F3");
    EXPECT_EQ(entries[1].nId, 1001);
}

// A hand-edited VK value that names a section: keyed lines written for it ("[Count]=0")
// would read as a header and take the lines after it, the count or the paths, away from
// the entries. The save writes its VK line only; the next load gives what was loaded.
TEST_F(Profile, KeySetSaveOfANameThatReadsAsAHeaderLoadsTheSameList) {
    for (const std::string name : {"[Count]", "[KeyName]"}) {
        SCOPED_TRACE(name);
        // [Count] stands at the end of the file on purpose. A line [Count]=0 written into HotKey
        // would open an earlier section of that name, and since the first one is read,
        // KeySetCount=2 would no longer be found. The name [KeyName] would take away the path of
        // F7 in the same way.
        ProfileDocument file = Parse("[VK]\r\nVK_0=" + name + "\r\nVK_1=F7\r\n[HotKey]\r\nF7=1001\r\n"
                                     "[KeyName]\r\nF7=C:\\b.exe\r\n[KeyDesc]\r\nF7=b\r\n"
                                     "[Count]\r\nKeySetCount=2\r\n");
        const std::vector<HotKeyItem> loaded = ReadKeySetEntries(file);
        // The odd name loads as an entry like any other, so the save is given both and has to deal
        // with it.
        ASSERT_EQ(loaded.size(), 2u);
        WriteKeySetEntries(file, ListOf(loaded));
        ExpectSameEntries(ReadKeySetEntries(Parse(file.Serialize())), loaded);
    }
}

// Only what KeepOnlyKeys is asked to remove goes: the keys of that section that are none of
// the given ones (whatever their case), in every section of the name, and a section left
// without a line; a section that keeps a comment stays.
TEST_F(Profile, KeepOnlyKeysRemovesTheOtherKeysOfThatSectionOnly) {
    // In the row with two sections of the name, the first holds only F5, is left empty and goes,
    // while the second keeps F7. Cleaning the first alone would be worse than doing nothing: with
    // it gone, the second would become the first of its name, and its old F5 line would be the one
    // a read finds.
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> keys;
        std::string after;
    } cases[] = {
        {"no such section: nothing changes", "[A]\r\nF5=x\r\n", {}, "[A]\r\nF5=x\r\n"},
        {"kept keys stay byte for byte, whatever their case",
         "[S]\r\nf5 = Switch\r\nF6=Switch\r\n[T]\r\nF6=1\r\n", {"F5"},
         "[S]\r\nf5 = Switch\r\n[T]\r\nF6=1\r\n"},
        {"a section left without a line goes", "[A]\r\nx=1\r\n[S]\r\nF5=Switch\r\n[B]\r\ny=2", {},
         "[A]\r\nx=1\r\n[B]\r\ny=2"},
        {"the last line of the file", "[A]\r\nx=1\r\n[S]\r\nF5=Switch", {}, "[A]\r\nx=1\r\n"},
        {"a comment keeps its section", "[S]\r\n; mine\r\nF5=Switch\r\n", {}, "[S]\r\n; mine\r\n"},
        {"every section of the name, so no stale key comes up",
         "[S]\r\nF5=Switch\r\n[A]\r\nx=1\r\n[s]\r\nF5=Switch\r\nF7=Switch\r\n", {"F7"},
         "[A]\r\nx=1\r\n[s]\r\nF7=Switch\r\n"},
        {"a key line without a value goes too", "[S]\r\nF5\r\nF6=Switch\r\n", {"F6"}, "[S]\r\nF6=Switch\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileDocument file = Parse(c.file);
        file.KeepOnlyKeys("S", c.keys);
        EXPECT_EQ(file.Serialize(), c.after);
        // A write after the removal goes where a read finds it.
        file.SetString("S", "F9", "Switch");
        // In several rows the section is no longer there at this point, so the write has to create
        // it again. In the others it goes into the lines that were left.
        EXPECT_EQ(Parse(file.Serialize()).GetString("S", "F9"), "Switch");
    }
}

// What a press does while the program runs: a line "key=Switch" in section IfRunning, no
// line for starting it each time, so a file whose bindings all start their programs is the
// file as ever.
TEST_F(Profile, KeySetIfRunningIsALineForEachBindingThatSwitches) {
    const HotKeyItem f2{1000, "D:\\Tools\\editor.exe", "F2", "文件：editor.exe   热键：F2"};
    const HotKeyItem f7{1001, "C:\\Links\\记事本.lnk", "F7", "文件：记事本.lnk   热键：F7"};
    // Copies that differ from the originals in this one choice, so any difference between the
    // files below comes from it.
    HotKeyItem f2Switch = f2;
    f2Switch.eIfRunning = IfRunning::SwitchToIt;
    HotKeyItem f7Switch = f7;
    f7Switch.eIfRunning = IfRunning::SwitchToIt;
    // New lines follow list order in every section, not the order of ids or key names: F7 with id
    // 1001 comes before F2 with id 1000.
    const std::string swapped =
        "[Count]\r\nKeySetCount=2\r\n[VK]\r\nVK_0=F7\r\nVK_1=F2\r\n[HotKey]\r\nF7=1001\r\nF2=1000\r\n"
        "[KeyName]\r\nF7=C:\\Links\\记事本.lnk\r\nF2=D:\\Tools\\editor.exe\r\n"
        "[KeyDesc]\r\nF7=文件：记事本.lnk   热键：F7\r\nF2=文件：editor.exe   热键：F2\r\n";
    // This is written over kTwoEntriesFile, so the old VK_1 and the lines of F2 remain, as after
    // any deletion.
    const std::string afterDeletion =
        "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F7\r\nVK_1=F7\r\n[HotKey]\r\nF2=1000\r\nF7=1001\r\n"
        "[KeyName]\r\nF2=D:\\Tools\\editor.exe\r\nF7=C:\\Links\\记事本.lnk\r\n"
        "[KeyDesc]\r\nF2=文件：editor.exe   热键：F2\r\nF7=文件：记事本.lnk   热键：F7\r\n";
    // IfRunning is the section where old lines may not stay. A binding at the default writes no
    // line there, so a leftover F2=Switch would never be overwritten, and a new binding of F2
    // would take over the choice of the deleted one. In the other sections a new binding writes
    // its own values over the old lines.
    const struct {
        const char* name;
        std::string before;
        std::vector<HotKeyItem> list;
        std::string after;
    } cases[] = {
        {"every binding at the default: the file as ever", "", {f2, f7}, kTwoEntriesFile},
        {"a new file gets the section last", "", {f2Switch, f7}, kTwoEntriesFile + "[IfRunning]\r\nF2=Switch\r\n"},
        {"in list order", "", {f7Switch, f2Switch}, swapped + "[IfRunning]\r\nF7=Switch\r\nF2=Switch\r\n"},
        {"a binding set back to the default loses its line, the empty section goes",
         kTwoEntriesFile + "[IfRunning]\r\nF2=Switch\r\n", {f2, f7}, kTwoEntriesFile},
        {"a deleted binding's line goes, a remaining one's stays",
         kTwoEntriesFile + "[IfRunning]\r\nF2=Switch\r\nF7=Switch\r\n", {f7Switch},
         afterDeletion + "[IfRunning]\r\nF7=Switch\r\n"},
        {"a line of another value is written over",
         kTwoEntriesFile + "[IfRunning]\r\nF2=yes\r\n", {f2Switch, f7}, kTwoEntriesFile + "[IfRunning]\r\nF2=Switch\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty before stands for a first save with no file, which starts from a document that
        // was never parsed.
        ProfileDocument file = c.before.empty() ? ProfileDocument(codePage) : Parse(c.before);
        WriteKeySetEntries(file, ListOf(c.list));
        const std::string saved = file.Serialize();
        EXPECT_EQ(saved, c.after);

        ProfileDocument reread = Parse(saved);
        ExpectSameEntries(ReadKeySetEntries(reread), c.list);
        WriteKeySetEntries(reread, ListOf(c.list));
        EXPECT_EQ(reread.Serialize(), saved) << "a second save of the same list changes nothing";
    }
}

TEST_F(Profile, KeySetIfRunningReadsSwitchWithoutRegardToCaseAndAnythingElseAsStartEachTime) {
    // The value has to be the whole word: quotes and blanks around it do not count, but "Switch
    // now" is another value. A line for F6 says nothing about F5, and a commented line is no line
    // at all.
    const struct {
        const char* line;
        IfRunning choice;
    } cases[] = {
        {"F5=Switch", IfRunning::SwitchToIt},   {"f5=SWITCH", IfRunning::SwitchToIt},
        {"F5 = \"Switch\"", IfRunning::SwitchToIt}, {"F5=", IfRunning::StartEachTime},
        {"F5=Start", IfRunning::StartEachTime}, {"F5=Switch now", IfRunning::StartEachTime},
        {"F6=Switch", IfRunning::StartEachTime}, {";F5=Switch", IfRunning::StartEachTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The file has no ids, paths or list lines. Count and VK are enough to give the one entry
        // whose choice is checked.
        const std::vector<HotKeyItem> loaded = ReadKeySetEntries(
            Parse("[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F5\r\n[IfRunning]\r\n" + std::string(c.line) + "\r\n"));
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0].eIfRunning, c.choice);
    }
}

}  // namespace
