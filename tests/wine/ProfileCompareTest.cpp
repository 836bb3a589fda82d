// Our profile reader and writer against the real GetPrivateProfileStringA,
// GetPrivateProfileIntA and WritePrivateProfileStringA, at code page 936.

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

// What the real functions give when the key is missing; no file of the table holds it.
constexpr const char* kMissingMark = "\x01missing\x02";

class ProfileCompare : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 936u) << "run under Wine with LC_ALL=zh_CN.GBK"; }

    // A new file name for each file: the real functions keep recently read files cached.
    std::string NewFile(const std::string& bytes) {
        const std::string path = m_folder.File("file" + std::to_string(m_fileCount++) + ".ini");
        EXPECT_TRUE(WriteFileBytes(path, bytes)) << path;
        return path;
    }

    static std::optional<std::string> RealString(const std::string& path, const std::string& section,
                                                 const std::string& key) {
        static std::vector<char> buffer(1 << 21);
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissingMark,
                                                      buffer.data(), static_cast<DWORD>(buffer.size()),
                                                      path.c_str());
        const std::string text(buffer.data(), length);
        if (text == kMissingMark) return std::nullopt;
        return text;
    }

    static int RealInt(const std::string& path, const std::string& section, const std::string& key) {
        return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), kIntDefault, path.c_str()));
    }

    // Every key of the named sections reads the same through ours and the real functions.
    void ExpectSameReading(const std::string& path, const std::vector<std::string>& sections) {
        const ProfileDocument ours = ProfileDocument::Parse(ReadFileBytes(path).value(), m_codePage);
        for (const std::string& section : sections) {
            const std::vector<std::string> keys = ours.KeysOf(section);
            EXPECT_FALSE(keys.empty()) << section;
            for (const std::string& key : keys) {
                SCOPED_TRACE("[" + section + "] " + key);
                EXPECT_EQ(ours.GetString(section, key), RealString(path, section, key));
                EXPECT_EQ(ours.GetInt(section, key, kIntDefault), RealInt(path, section, key));
            }
        }
    }

    Win32Platform m_codePage;
    TemporaryFolder m_folder;
    std::size_t m_fileCount = 0;
};

TEST_F(ProfileCompare, EveryFileOfTheTableReadsTheSameThroughOursAndTheRealFunctions) {
    for (const profile_cases::ReadCase& readCase : profile_cases::ReadCases()) {
        const std::string path = NewFile(readCase.file);
        const ProfileDocument ours = ProfileDocument::Parse(readCase.file, m_codePage);
        for (const profile_cases::Query& query : readCase.queries) {
            SCOPED_TRACE(std::string(readCase.name) + ": [" + query.section + "] " + query.key);
            EXPECT_EQ(RealString(path, query.section, query.key), query.text) << "real";
            EXPECT_EQ(ours.GetString(query.section, query.key), query.text) << "ours";
            EXPECT_EQ(RealInt(path, query.section, query.key), query.number) << "real";
            EXPECT_EQ(ours.GetInt(query.section, query.key, kIntDefault), query.number) << "ours";
        }
    }
}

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

TEST_F(ProfileCompare, AFileWrittenByOurWriterReadsBackThroughTheRealFunctions) {
    const std::vector<HotKeyItem> entries = SampleEntries();
    for (const std::string& before : {std::string(), kOddLines}) {
        SCOPED_TRACE(before.empty() ? "new file" : "file with odd lines");
        ProfileDocument file = ProfileDocument::Parse(before, m_codePage);
        WriteKeySetEntries(file, ListOf(entries));
        file.SetString("Extra", "中文键", "中文值");
        const std::string path = NewFile(file.Serialize());

        EXPECT_EQ(RealInt(path, "Count", "KeySetCount"), 4);
        std::size_t position = 0;
        for (const HotKeyItem& entry : entries) {
            SCOPED_TRACE(entry.strHotKey);
            EXPECT_EQ(RealString(path, "VK", "VK_" + std::to_string(position++)), entry.strHotKey);
            EXPECT_EQ(RealInt(path, "HotKey", entry.strHotKey), entry.nId);
            EXPECT_EQ(RealString(path, "KeyName", entry.strHotKey), entry.strKeyName);
            EXPECT_EQ(RealString(path, "KeyDesc", entry.strHotKey), entry.strKeyDesc);
        }
        EXPECT_EQ(RealString(path, "Extra", "中文键"), "中文值");
        ExpectSameReading(path, {"Count", "VK", "HotKey", "KeyName", "KeyDesc", "Extra"});
    }
}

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
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());   // flush the cache

        const ProfileDocument ours = ProfileDocument::Parse(ReadFileBytes(path).value(), m_codePage);
        ExpectSameEntries(ReadKeySetEntries(ours), entries);
        EXPECT_EQ(ours.GetString("Extra", "中文键"), "中文值");
        ExpectSameReading(path, {"Count", "VK", "HotKey", "KeyName", "KeyDesc", "Extra"});
    }
}

TEST_F(ProfileCompare, UnicodeFilesWrittenByOurWriterReadBackThroughTheRealFunctions) {
    const std::string body16 = profile_cases::Utf16(u"[节]\r\n键=旧值\r\nkor=한\r\n", false);
    const std::string body8 = profile_cases::Utf8(u8"\uFEFF[节]\r\n键=旧值\r\nkor=한\r\n");
    for (const std::string& before : {body8, body16}) {
        ProfileDocument file = ProfileDocument::Parse(before, m_codePage);
        file.SetString("节", "键", "新值：记事本");
        file.SetString("节", "新键", "文件：记事本.lnk   热键：F7");
        file.SetString("中文节", "F2", "D:\\工具\\编辑器.exe");
        const std::string path = NewFile(file.Serialize());
        EXPECT_EQ(ReadFileBytes(path).value().substr(0, 2), before.substr(0, 2));
        EXPECT_EQ(RealString(path, "节", "键"), "新值：记事本");
        EXPECT_EQ(RealString(path, "节", "新键"), "文件：记事本.lnk   热键：F7");
        EXPECT_EQ(RealString(path, "中文节", "F2"), "D:\\工具\\编辑器.exe");
        EXPECT_EQ(RealString(path, "节", "kor"), "?");
        ExpectSameReading(path, {"节", "中文节"});
    }
}

}  // namespace
