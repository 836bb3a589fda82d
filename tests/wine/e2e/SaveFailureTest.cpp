// A save that cannot replace the key set file says so and leaves the old file as it was.
#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class SaveFailureTest : public KeyrunnerTest {};

TEST_F(SaveFailureTest, AReadOnlyKeySetIsReportedAndKeptByteForByte) {
    const std::string marker = InstallMarker("marker.exe");
    // A line the program does not use, to see that it survives the save that works.
    const std::string before =
        OneBindingKeySet("F5", marker, "marker.exe") + CrLfLines({"[Mine]", "kept=yes"});
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), before));
    ASSERT_TRUE(SetFileAttributesA(KeySetPath().c_str(), FILE_ATTRIBUTE_READONLY));

    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    const auto failed = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                           "热键保存失败，请检查KeySet.ini是否可写！");
    ASSERT_TRUE(failed) << "no failure box after Save into a read-only file";
    EXPECT_EQ(failed->caption, "Keyrunner");
    ASSERT_TRUE(AnswerAndWait(*failed, IDOK));
    EXPECT_EQ(ReadFileBytes(KeySetPath()), before);

    ASSERT_TRUE(SetFileAttributesA(KeySetPath().c_str(), FILE_ATTRIBUTE_NORMAL));
    const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "no success box once the file can be written";
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    const auto after = ReadFileBytes(KeySetPath());
    ASSERT_TRUE(after);
    EXPECT_NE(after->find("[Mine]\r\nkept=yes\r\n"), std::string::npos);
    EXPECT_NE(after->find("F5=1000\r\n"), std::string::npos);
}

}  // namespace
}  // namespace e2e
