// KeySet.ini a symbolic link whose target is missing (a synced folder not there yet): the
// start says so in one box and runs as with no file; a save makes the target through the
// link, and the link stays; where the target cannot be made, the failure box.
#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

constexpr const char* kLeadsNowhere = "KeySet.ini是一个链接，它指向的文件不存在。";
const std::u16string kTarget = u"D:\\Synced\\KeySet.ini";

class DanglingLink : public DialogTest {};

TEST_F(DanglingLink, TheStartSaysSoAndASaveMakesTheTargetThroughTheLinkOrFails) {
    for (const bool targetFolderWritable : {true, false}) {
        SCOPED_TRACE(targetFolderWritable ? "the target can be made" : "the target's folder is read-only");
        desktop.files.clear();
        desktop.links[kKeySetFile] = kTarget;
        desktop.readOnlyDirectories.clear();
        if (!targetFolderWritable) desktop.readOnlyDirectories.insert(u"D:\\Synced");
        const std::size_t started = sim.messageBoxes.size();
        Open();
        sim.Pump();   // the start's report
        EXPECT_EQ(BoxTextsSince(started), std::vector<std::string>{kLeadsNowhere});
        EXPECT_TRUE(ListLines().empty());

        const std::size_t before = sim.messageBoxes.size();
        sim.Click(window, IDC_BTN_SAVE);
        EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{targetFolderWritable ? kSaved : kSaveFailed});
        EXPECT_EQ(desktop.links[kKeySetFile], kTarget) << "the link is not left as it was";
        EXPECT_EQ(desktop.files.count(kKeySetFile), 0u) << "a file took the link's place";
        if (targetFolderWritable) {
            EXPECT_EQ(desktop.files[kTarget], "[Count]\r\nKeySetCount=0\r\n");
        } else {
            EXPECT_EQ(desktop.files.count(kTarget), 0u);
        }
        Close();
    }
}

}  // namespace
