// Our profile reader and writer against the real GetPrivateProfileStringA,
// GetPrivateProfileIntA and WritePrivateProfileStringA, at code page 936. The case table
// gives what Windows reads; where Wine's functions read otherwise, the row is named below
// as Wine's difference and Wine is held to its own result there, ours to the table's.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/KeySetFile.h"
#include "catalogue/ProfileDocument.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"
#include "tests/cases/KeySetEntries.h"
#include "tests/cases/ProfileReadCases.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/TemporaryFolder.h"

namespace {

using profile_cases::kIntDefault;
using profile_cases::kMissing;

// A query of the case table that Wine answers otherwise than Windows.
struct WineDifference {
    // A row applies to a query only when case name, section and key all match exactly, so a case
    // renamed in the table must be renamed here too. One row sets both the text and the number
    // expected of Wine.
    const char* caseName;
    std::string section;
    std::string key;
    std::optional<std::string> text;
    // What GetPrivateProfileIntA gives for the same key. Rows with kMissing carry kIntDefault
    // here, because the function returns its default for a key it does not find.
    int number;
};

// Wine reads a ; line as a key of that name, the lines above the first header as the
// section without a name (and never reaches a [] header through it), a header's name up to
// its last ], and a [ line without ] as a key line of the section above it.
const std::vector<WineDifference> kWineDifferences{
    {"a line whose first non-blank character is ; is a comment; # is none, nor an inline ;", "S", ";a", "1", 1},
    {"a line whose first non-blank character is ; is a comment; # is none, nor an inline ;", "S", "; b", "2", 2},
    {"a line whose first non-blank character is ; is a comment; # is none, nor an inline ;", "S", ";e", "6", 6},
    {"the empty section name is a [] header; the lines above the first header are in no section", "", "a", "1", 1},
    {"the empty section name is a [] header; the lines above the first header are in no section", "", "c",
     kMissing, kIntDefault},
    {"a header's name ends at its first ], what follows is ignored", "A", "k", kMissing, kIntDefault},
    {"a header's name ends at its first ], what follows is ignored", "A]b", "k", "1", 1},
    {"a header's name ends at its first ], what follows is ignored", "KeyName", "F5", kMissing, kIntDefault},
    {"a header line without ] opens its section, named by the rest of the line", "S", "a", "1", 1},
    {"a header line without ] opens its section, named by the rest of the line", "T", "a", kMissing, kIntDefault},
    {"a header line without ] opens its section, named by the rest of the line", "S", "[U", "5", 5},
    {"a header line without ] opens its section, named by the rest of the line", "U=5", "b", kMissing, kIntDefault},
    {"a header line without ] opens its section, named by the rest of the line", "V", "c", kMissing, kIntDefault},
    {"a lead byte takes the next byte with it: a LF, a CR, =, ]", "S", "e", "5", 5},
    {"a lead byte takes the next byte with it: a LF, a CR, =, ]", "T\x81]", "e", kMissing, kIntDefault},
    {"a ] that is a trail byte does not end a header", "T\x81]", "m", kMissing, kIntDefault},
    {"UTF-8: keys before the first header in no section, an invalid sequence, a NUL", "", "a", "1", 1},
    {"UTF-8: the header and comment rules", "节", "键", kMissing, kIntDefault},
    {"UTF-8: the header and comment rules", "中", "k", kMissing, kIntDefault},
};

// A key list of the case table that Wine gives otherwise than Windows.
struct WineKeyListDifference {
    const char* caseName;
    std::string section;
    // Compared as a whole vector, so order and repeats count. An empty list means that Wine finds
    // no key in that section.
    std::vector<std::string> keys;
};

// In the second row, Wine takes the line of [U as a key of S and stays in S. The keys b and c,
// which Windows puts under the headers without ], therefore follow in the same list.
const std::vector<WineKeyListDifference> kWineKeyListDifferences{
    {"the empty section name is a [] header; the lines above the first header are in no section", "", {"a"}},
    {"a header line without ] opens its section, named by the rest of the line", "S", {"q", "a", "[U", "b", "c"}},
    {"UTF-8: the header and comment rules", "节", {}},
};

// What the real functions give when the key is missing; no file of the table holds it.
constexpr const char* kMissingMark = "\x01missing\x02";

// Gives each test its own folder and the helpers that ask the real functions. A test puts bytes on
// disk with NewFile, then sets the answers of RealString, RealInt and RealKeys against those of a
// ProfileDocument parsed with the same code page.
class ProfileCompare : public testing::Test {
protected:
    // The A functions convert through the process's ANSI code page, so under another one the
    // Chinese names and the lead-byte cases would be read differently. A fatal failure in SetUp
    // keeps the test body from running.
    void SetUp() override { ASSERT_EQ(GetACP(), 936u) << "run under Wine with LC_ALL=zh_CN.GBK"; }

    // A new file name for each file: the real functions keep recently read files cached.
    std::string NewFile(const std::string& bytes) {
        // The counter goes up with each call, giving file0.ini, file1.ini and so on, so no path is
        // used twice within a test.
        const std::string path = m_folder.File("file" + std::to_string(m_fileCount++) + ".ini");
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and cannot stand
        // in a function that returns a string.
        EXPECT_TRUE(WriteFileBytes(path, bytes)) << path;
        return path;
    }

    // Tells a missing key from an empty value. The mark is passed as the default, so getting it
    // back means that the key was not found, while a key with nothing after its = gives an empty
    // string.
    static std::optional<std::string> RealString(const std::string& path, const std::string& section,
                                                 const std::string& key) {
        // 2 MB, far above the longest sample value, because the function cuts a longer value
        // without an error. It is static so that the many calls share one allocation.
        static std::vector<char> buffer(1 << 21);
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissingMark,
                                                      buffer.data(), static_cast<DWORD>(buffer.size()),
                                                      path.c_str());
        // Built from the returned length, which leaves out the ending NUL, so bytes left in the
        // shared buffer by an earlier call are not taken in.
        const std::string text(buffer.data(), length);
        if (text == kMissingMark) return std::nullopt;
        return text;
    }

    static int RealInt(const std::string& path, const std::string& section, const std::string& key) {
        // The function returns an unsigned number. The id -5 comes back as 4294967291, and the
        // cast turns it into -5 again.
        return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), kIntDefault, path.c_str()));
    }

    // The key list: the names, each ended by a NUL.
    static std::vector<std::string> RealKeys(const std::string& path, const std::string& section) {
        static std::vector<char> buffer(1 << 16);
        // A null key name asks for the names of all keys in the section. The length counts the NUL
        // after each name but not the extra one that ends the list, and is 0 when there are no
        // keys.
        const DWORD length = GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer.data(),
                                                      static_cast<DWORD>(buffer.size()), path.c_str());
        std::vector<std::string> keys;
        // The step runs after the body, so keys.back() is the name just added. For the keys a and
        // bc the buffer holds a, NUL, b, c, NUL: the names start at 0 and 2, and the next start,
        // 5, ends the loop.
        for (std::size_t i = 0; i < length; i += keys.back().size() + 1) keys.emplace_back(buffer.data() + i);
        return keys;
    }

    // Every key of the named sections reads the same through ours and the real functions.
    void ExpectSameReading(const std::string& path, const std::vector<std::string>& sections) {
        // Parses the bytes as they are on disk, the same that the real functions read, and not the
        // text a test had in memory.
        const ProfileDocument ours = ProfileDocument::Parse(ReadFileBytes(path).value(), m_codePage);
        for (const std::string& section : sections) {
            const std::vector<std::string> keys = ours.KeysOf(section);
            // Without this check a section that our reader finds empty would pass with nothing
            // compared. A caller must therefore name only sections that hold at least one key.
            EXPECT_FALSE(keys.empty()) << section;
            for (const std::string& key : keys) {
                SCOPED_TRACE("[" + section + "] " + key);
                EXPECT_EQ(ours.GetString(section, key), RealString(path, section, key));
                EXPECT_EQ(ours.GetInt(section, key, kIntDefault), RealInt(path, section, key));
            }
        }
    }

    // Must stay above m_codePage, which is bound to a member of it: members are initialised in the
    // order of their declaration.
    Win32Platform m_platform;
    AnsiCodePage& m_codePage = m_platform.codePage;
    TemporaryFolder m_folder;
    std::size_t m_fileCount = 0;
};

// Each case is read twice, by ours from the bytes in memory and by the real functions from a file
// with the same bytes. Ours is held to the table throughout; a matching Wine row changes only what
// is expected of the real functions.
TEST_F(ProfileCompare, EveryFileOfTheTableReadsAsTheTableSaysThroughOursAndTheRealFunctions) {
    // One flag for each row of the two difference lists, set when a query or key list meets it and
    // checked after all cases have run.
    std::vector<bool> differenceSeen(kWineDifferences.size()), keyListDifferenceSeen(kWineKeyListDifferences.size());
    for (const profile_cases::ReadCase& readCase : profile_cases::ReadCases()) {
        const std::string path = NewFile(readCase.file);
        const ProfileDocument ours = ProfileDocument::Parse(readCase.file, m_codePage);
        for (const profile_cases::Query& query : readCase.queries) {
            SCOPED_TRACE(std::string(readCase.name) + ": [" + query.section + "] " + query.key);
            EXPECT_EQ(ours.GetString(query.section, query.key), query.text) << "ours";
            EXPECT_EQ(ours.GetInt(query.section, query.key, kIntDefault), query.number) << "ours";
            // Starts from the table's answer, so a query without a Wine row holds the real
            // functions to the same result as ours.
            std::optional<std::string> realText = query.text;
            int realNumber = query.number;
            const char* what = "real";
            for (std::size_t i = 0; i < kWineDifferences.size(); ++i) {
                const WineDifference& difference = kWineDifferences[i];
                // The string_view makes this a comparison of characters. Two plain char pointers
                // would be compared by address, which can differ for equal literals.
                if (difference.caseName != std::string_view(readCase.name) ||
                    difference.section != query.section || difference.key != query.key)
                    continue;
                differenceSeen[i] = true;
                // For the key ;a of section S in the comment case, for example, the real functions
                // are now expected to give "1" and 1.
                realText = difference.text;
                realNumber = difference.number;
                what = "real, Wine's difference";
            }
            EXPECT_EQ(RealString(path, query.section, query.key), realText) << what;
            EXPECT_EQ(RealInt(path, query.section, query.key), realNumber) << what;
        }
        for (const profile_cases::KeyList& list : readCase.keyLists) {
            SCOPED_TRACE(std::string(readCase.name) + ": key list of [" + list.section + "]");
            EXPECT_EQ(ours.KeysOf(list.section), list.keys) << "ours";
            std::vector<std::string> realKeys = list.keys;
            const char* what = "real";
            for (std::size_t i = 0; i < kWineKeyListDifferences.size(); ++i) {
                const WineKeyListDifference& difference = kWineKeyListDifferences[i];
                if (difference.caseName != std::string_view(readCase.name) || difference.section != list.section)
                    continue;
                keyListDifferenceSeen[i] = true;
                realKeys = difference.keys;
                what = "real, Wine's difference";
            }
            EXPECT_EQ(RealKeys(path, list.section), realKeys) << what;
        }
    }
    // A row that no query met is out of date or misspelt, and would otherwise stay in the list
    // unnoticed.
    for (std::size_t i = 0; i < kWineDifferences.size(); ++i)
        EXPECT_TRUE(differenceSeen[i]) << "no query of the table for Wine's difference " << kWineDifferences[i].caseName
                                       << ": [" << kWineDifferences[i].section << "] " << kWineDifferences[i].key;
    for (std::size_t i = 0; i < kWineKeyListDifferences.size(); ++i)
        EXPECT_TRUE(keyListDifferenceSeen[i]) << "no key list of the table for Wine's difference "
                                              << kWineKeyListDifferences[i].caseName;
}

// The entries cover a negative id, Chinese text in paths and descriptions, and long values: the
// last path has 3 + 5000 + 4 = 5007 bytes. Their order matters, since the tests number the VK_
// keys by it.
std::vector<HotKeyItem> SampleEntries() {
    return {
        {1000, "D:\\Tools\\editor.exe", "F2", "文件：editor.exe   热键：F2"},
        {1001, "C:\\Links\\记事本.lnk", "F7", "文件：记事本.lnk   热键：F7"},
        {-5, "C:\\" + std::string(200, 'p') + "\\程序.exe", "F10",
         "文件：" + std::string(1000, 'n') + "   热键：F10"},
        {1003, "E:\\" + std::string(5000, 'q') + ".bat", "F12", "文件：q.bat   热键：F12"},
    };
}

// Lines that a save must keep, spacing that the reader must see through.
const std::string kOddLines =
    "; kept by every save\r\n"
    "[Extra]\r\nColour = blue\r\n\"quoted\"=' x '\r\nstray line without equals\n"
    "  [ count ]  \r\n  keysetcount  =  9  \r\n\r\n"
    "[VK]\r\nVK_0 = F5\r\n"
    "[hotkey]\r\nf2\t=\t77\r\n"
    "[KeyDesc]\r\nF7=旧的一行";

// Our writer makes the file and the real functions read it, once from nothing and once over lines
// that already hold some of the same keys in other spelling.
TEST_F(ProfileCompare, AFileWrittenByOurWriterReadsBackThroughTheRealFunctions) {
    const std::vector<HotKeyItem> entries = SampleEntries();
    for (const std::string& before : {std::string(), kOddLines}) {
        SCOPED_TRACE(before.empty() ? "new file" : "file with odd lines");
        ProfileDocument file = ProfileDocument::Parse(before, m_codePage);
        // In the file with odd lines this must replace values found under other case and spacing:
        // keysetcount 9 becomes 4, VK_0 changes from F5 to F2, and f2 from 77 to 1000. KeyDesc
        // ends there without a line break, so keys added to it must still start on a line of their
        // own.
        WriteKeySetEntries(file, ListOf(entries));
        // Also gives the new file an Extra section, which ExpectSameReading needs in both rounds.
        file.SetString("Extra", "中文键", "中文值");
        const std::string path = NewFile(file.Serialize());

        EXPECT_EQ(RealInt(path, "Count", "KeySetCount"), 4);
        std::size_t position = 0;
        for (const HotKeyItem& entry : entries) {
            SCOPED_TRACE(entry.strHotKey);
            // VK leads from a position, VK_0 to VK_3, to a hot key, and the hot key is then the
            // key in the other three sections.
            EXPECT_EQ(RealString(path, "VK", "VK_" + std::to_string(position++)), entry.strHotKey);
            EXPECT_EQ(RealInt(path, "HotKey", entry.strHotKey), entry.nId);
            EXPECT_EQ(RealString(path, "KeyName", entry.strHotKey), entry.strKeyName);
            EXPECT_EQ(RealString(path, "KeyDesc", entry.strHotKey), entry.strKeyDesc);
        }
        EXPECT_EQ(RealString(path, "Extra", "中文键"), "中文值");
        // Goes over what the save left in place as well, such as the quoted key and value in
        // Extra, and holds both readers to the same answer.
        ExpectSameReading(path, {"Count", "VK", "HotKey", "KeyName", "KeyDesc", "Extra"});
    }
}

// The opposite direction: the real functions edit the file on disk key by key, and our reader must
// find the same entries in the result.
TEST_F(ProfileCompare, AFileWrittenByTheRealFunctionsReadsBackThroughOurs) {
    const std::vector<HotKeyItem> entries = SampleEntries();
    for (const std::string& before : {std::string(), kOddLines}) {
        SCOPED_TRACE(before.empty() ? "new file" : "file with odd lines");
        const std::string path = NewFile(before);
        // The save as the profile functions do it: the count, then each entry's four keys.
        const auto write = [&path](const std::string& section, const std::string& key,
                                   const std::string& value) {
            WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str());
        };
        write("Count", "KeySetCount", std::to_string(entries.size()));
        std::size_t position = 0;
        for (const HotKeyItem& entry : entries) {
            write("VK", "VK_" + std::to_string(position++), entry.strHotKey);
            write("HotKey", entry.strHotKey, std::to_string(entry.nId));
            write("KeyName", entry.strHotKey, entry.strKeyName);
            write("KeyDesc", entry.strHotKey, entry.strKeyDesc);
        }
        write("Extra", "中文键", "中文值");
        // Has to come before ReadFileBytes, which reads the file itself and would miss writes
        // still held in the cache.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());   // flush the cache

        const ProfileDocument ours = ProfileDocument::Parse(ReadFileBytes(path).value(), m_codePage);
        ExpectSameEntries(ReadKeySetEntries(ours), entries);
        EXPECT_EQ(ours.GetString("Extra", "中文键"), "中文值");
        ExpectSameReading(path, {"Count", "VK", "HotKey", "KeyName", "KeyDesc", "Extra"});
    }
}

// Edits made through strings of code page 936 must land in files that are stored as UTF-8 and
// UTF-16, and the real functions must read them back from there.
TEST_F(ProfileCompare, UnicodeFilesWrittenByOurWriterReadBackThroughTheRealFunctions) {
    const std::string body16 = profile_cases::Utf16(u"[节]\r\n键=旧值\r\nkor=한\r\n", false);
    const std::string body8 = profile_cases::Utf8(u8"\uFEFF[节]\r\n键=旧值\r\nkor=한\r\n");
    for (const std::string& before : {body8, body16}) {
        ProfileDocument file = ProfileDocument::Parse(before, m_codePage);
        file.SetString("节", "键", "新值：记事本");
        file.SetString("节", "新键", "文件：记事本.lnk   热键：F7");
        file.SetString("中文节", "F2", "D:\\工具\\编辑器.exe");
        const std::string path = NewFile(file.Serialize());
        // A byte order mark begins in these two bytes, so the save must leave them as they were;
        // in the UTF-8 file they are EF BB.
        EXPECT_EQ(ReadFileBytes(path).value().substr(0, 2), before.substr(0, 2));
        EXPECT_EQ(RealString(path, "节", "键"), "新值：记事本");
        EXPECT_EQ(RealString(path, "节", "新键"), "文件：记事本.lnk   热键：F7");
        EXPECT_EQ(RealString(path, "中文节", "F2"), "D:\\工具\\编辑器.exe");
        // Code page 936 has no 한, so the conversion gives a question mark. The call below asks the
        // same of our reader, as kor is among the keys of 节.
        EXPECT_EQ(RealString(path, "节", "kor"), "?");
        ExpectSameReading(path, {"节", "中文节"});
    }
}

}  // namespace
