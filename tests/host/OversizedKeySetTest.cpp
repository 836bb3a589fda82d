// A KeySet.ini too large to be a key set: the start says so and reads nothing, the file
// stays as it is, and the next save keeps it whole in KeySet.ini.bak before it writes the
// list, as for an outside change.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "catalogue/KeySetFile.h"

namespace {

constexpr const char* kTooLargeAtStart = "KeySet.ini太大，不是热键设置文件，未读取。";
constexpr const char* kTooLargeKept = "原KeySet.ini太大，不是热键设置文件，已另存为KeySet.ini.bak。";

// A key set of one binding, padded with lines of a section Keyrunner does not use.
std::string KeySetOfSize(std::size_t size) {
    std::string file =
        "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F2\r\n[HotKey]\r\nF2=1000\r\n"
        "[KeyName]\r\nF2=C:\\a.exe\r\n[KeyDesc]\r\nF2=文件：a.exe   热键：F2\r\n[Padding]\r\n";
    while (file.size() < size) file += "x=" + std::string(std::min<std::size_t>(size - file.size(), 1000), 'x') + "\r\n";
    file.resize(size);
    return file;
}

class OversizedKeySet : public DialogTest {};

TEST_F(OversizedKeySet, AFileAtTheLimitIsReadAndOnePastItIsNotButKeptByTheNextSave) {
    for (const std::size_t size : {kMaxKeySetBytes, kMaxKeySetBytes + 1}) {
        const bool tooLarge = size > kMaxKeySetBytes;
        SCOPED_TRACE(tooLarge ? "one byte past the limit" : "at the limit");
        desktop.files.clear();
        const std::string file = KeySetOfSize(size);
        desktop.files[kKeySetFile] = file;
        const std::size_t started = sim.messageBoxes.size();
        Open();
        sim.Pump();   // the start's report
        EXPECT_EQ(ListLines().size(), tooLarge ? 0u : 1u);
        EXPECT_EQ(BoxTextsSince(started), tooLarge ? std::vector<std::string>{kTooLargeAtStart}
                                             : std::vector<std::string>{});
        EXPECT_EQ(desktop.files[kKeySetFile], file) << "the start changed the file";

        const std::size_t before = sim.messageBoxes.size();
        sim.Click(window, IDC_BTN_SAVE);
        if (tooLarge) {
            EXPECT_EQ(BoxTextsSince(before), (std::vector<std::string>{kSaved, kTooLargeKept}));
            EXPECT_TRUE(desktop.files[kBackup] == file) << "the old file is not in the backup whole";
            EXPECT_EQ(desktop.files[kKeySetFile], "[Count]\r\nKeySetCount=0\r\n");
        } else {
            EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{kSaved});
            EXPECT_EQ(desktop.files.count(kBackup), 0u);
        }
        Close();
    }
}

TEST_F(OversizedKeySet, AFileThatGrowsPastTheLimitWhileKeyrunnerRunsIsKeptTheSameWay) {
    desktop.files[kKeySetFile] = KeySetOfSize(200);
    Open();
    ASSERT_EQ(ListLines().size(), 1u);
    const std::string grown = KeySetOfSize(kMaxKeySetBytes + 100);
    desktop.files[kKeySetFile] = grown;
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_EQ(BoxTextsSince(0), (std::vector<std::string>{kSaved, kTooLargeKept}));
    EXPECT_TRUE(desktop.files[kBackup] == grown);
    // The list in memory, saved into a new file: the grown one is not read.
    KnownKeySet seen;
    const std::vector<HotKeyItem> saved = ReadKeySetFile(sim, sim, kKeySetFile, seen);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].strKeyName, "C:\\a.exe");
}

TEST_F(OversizedKeySet, AFileTooLargeBehindALinkIsKeptTheSameWayAndTheLinkStays) {
    const std::u16string target = u"D:\\Synced\\KeySet.ini";
    desktop.links[kKeySetFile] = target;
    const std::string file = KeySetOfSize(kMaxKeySetBytes + 1);
    desktop.files[target] = file;
    Open();
    sim.Pump();   // the start's report
    const std::size_t before = sim.messageBoxes.size();
    sim.Click(window, IDC_BTN_SAVE);
    EXPECT_EQ(BoxTextsSince(before), (std::vector<std::string>{kSaved, kTooLargeKept}));
    EXPECT_TRUE(desktop.files[kBackup] == file) << "the old file is not in the backup whole";
    EXPECT_TRUE(desktop.files[target] == "[Count]\r\nKeySetCount=0\r\n") << "the list is not saved through the link";
    EXPECT_EQ(desktop.links[kKeySetFile], target);
    EXPECT_EQ(desktop.files.count(kKeySetFile), 0u) << "a file took the link's place";
}

}  // namespace
