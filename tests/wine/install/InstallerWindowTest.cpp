// The installer as a user sees it: a wizard in Chinese that offers the user's programs
// folder, installs where the user chose, and starts the program there from its last page;
// cancelled, it asks first and leaves nothing.
#include "AppProcess.h"
#include "tests/wine/support/Files.h"
#include "InstallFixture.h"
#include "InstallerWindow.h"
#include "MessageBoxes.h"
#include "PackageUnderTest.h"
#include "UserFolders.h"
#include "UserRegistry.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/Version.h"

namespace install {
namespace {

// WaitFor compares the whole caption, so the version from the header has to stand in the window's
// title as well.
constexpr const char* kCaption = "Keyrunner " KEYRUNNER_VERSION_STRING " 安装";

class InstallerWindowTest : public InstallTest {};

TEST_F(InstallerWindowTest, InstallsWhereTheUserChoseAndStartsTheProgramThere) {
    // As an earlier uninstall left it: the folder with the user's bindings.
    const std::string parent = m_directory.File("我的工具");
    const std::string folder = parent + "\\Keyrunner";
    ASSERT_TRUE(CreateDirectoryA(parent.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    // The binding marks this folder: the list of the program started at the end is compared with
    // the marker's line, which a copy reading its bindings elsewhere would not show.
    BindMarkerIn(folder, "F6");
    WillInstallInto(folder);

    e2e::AppProcess setup(SetupExe(), m_directory.path());
    const InstallerWindow wizard = InstallerWindow::WaitFor(setup.id(), kCaption);
    ASSERT_TRUE(wizard) << "no window \"" << kCaption << "\"";
    EXPECT_TRUE(wizard.WaitForText("选择组件"));
    EXPECT_EQ(wizard.ButtonText(InstallerWindow::kNext), "下一步(&N) >");
    EXPECT_EQ(wizard.ButtonText(InstallerWindow::kCancel), "取消(&C)");

    wizard.Press(InstallerWindow::kNext);
    // Press returns before the page has changed; without this wait the lookups below could still
    // read the components page.
    ASSERT_TRUE(wizard.WaitForText("选择安装位置"));
    const HWND folderBox = wizard.ShownPartOfClass("Edit");
    ASSERT_TRUE(folderBox) << "no folder box";
    // The folder offered is checked before SetBoxText replaces it.
    EXPECT_EQ(TextOf(folderBox), DefaultInstallFolder());
    EXPECT_EQ(wizard.ButtonText(InstallerWindow::kBack), "< 上一步(&P)");
    // The button keeps its id from page to page and only its text changes, so the same Press goes
    // on, installs and finishes.
    EXPECT_EQ(wizard.ButtonText(InstallerWindow::kNext), "安装(&I)");
    ASSERT_TRUE(SetBoxText(folderBox, folder));

    wizard.Press(InstallerWindow::kNext);
    ASSERT_TRUE(wizard.WaitForText("运行 Keyrunner(&R)")) << "no last page";
    EXPECT_EQ(wizard.ButtonText(InstallerWindow::kNext), "完成(&F)");
    // Taken before the last press, so that the program this press starts counts as new. Taken
    // afterwards, the set could already hold its id, and WaitForNewProcessOf would pass it over
    // until it throws.
    const auto before = RunningProcessIds();
    wizard.Press(InstallerWindow::kNext);
    ASSERT_TRUE(setup.WaitForExit());
    EXPECT_EQ(setup.ExitCode(), 0u);

    // The full path is asked for, so a Keyrunner.exe started from another folder does not match.
    InstalledKeyrunner& keyrunner = Adopt(WaitForNewProcessOf(folder + "\\Keyrunner.exe", before));
    ASSERT_TRUE(keyrunner.window) << "no main window";
    EXPECT_EQ(keyrunner.window.ListLines(), std::vector<std::string>{MarkerLine("F6")})
        << "the program the last page started does not run in " << folder;
    EXPECT_EQ(ReadUserString(kUninstallKey, "InstallLocation"), folder);
    // The components page was passed with its choices as they stood, and these are expected to
    // leave the desktop shortcut out.
    EXPECT_FALSE(FileExists(DesktopShortcut()));
}

TEST_F(InstallerWindowTest, CancelledAfterAQuestionItLeavesNothing) {
    e2e::AppProcess setup(SetupExe(), m_directory.path());
    const InstallerWindow wizard = InstallerWindow::WaitFor(setup.id(), kCaption);
    ASSERT_TRUE(wizard) << "no window \"" << kCaption << "\"";
    wizard.Press(InstallerWindow::kCancel);
    const auto question = e2e::WaitForMessageBox(setup.id(), "确定要退出 Keyrunner 安装程序吗？");
    ASSERT_TRUE(question) << "cancelled without a question";
    ASSERT_TRUE(e2e::Answer(*question, IDYES));
    // What is left behind is looked at once the setup has ended; while it runs it could still
    // write or remove something.
    ASSERT_TRUE(setup.WaitForExit());
    EXPECT_FALSE(FolderExists(DefaultInstallFolder()));
    EXPECT_FALSE(FileExists(StartMenuShortcut()));
    EXPECT_FALSE(UserKeyExists(kUninstallKey));
}

}  // namespace
}  // namespace install
