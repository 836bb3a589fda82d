// Making bindings in the main window as a user does: the program chosen through the real
// open-file dialog, the key pressed in the key box, Add, then Save, and the key set file
// as the program writes it, byte for byte.
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "tests/wine/support/Shortcut.h"
#include "ui/resource.h"

namespace e2e {
namespace {

class EntryEditingTest : public KeyrunnerTest {};

// Follows two bindings from the dialog to the file. Add may change only the list and Save writes
// both at once, so the file is checked for absence before Save and for its exact bytes after.
TEST_F(EntryEditingTest, TwoBindingsAddedThenSavedWriteTheKeySetFile) {
    const std::string editor = InstallMarker("editor.exe");
    // A shortcut must stay the shortcut: the binding names the .lnk, not its target.
    const std::string notepadLink = m_directory.File("记事本.lnk");
    // The link points to a real program, so a dialog that followed it would put the path of
    // notepad.exe into the binding and the checks below would show it.
    ASSERT_TRUE(CreateShortcut(notepadLink, InstallMarker("notepad.exe")));

    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    const struct {
        std::string path;
        WORD key;
        std::string keyName;
    } bindings[] = {
        {editor, VK_F2, "F2"},
        {notepadLink, VK_F7, "F7"},
    };
    for (const auto& binding : bindings) {
        SCOPED_TRACE(binding.keyName);
        std::optional<MessageBoxWindow> added;
        // Passing &added hands back the confirmation box still open, so its caption and owner can
        // be checked before it is answered here.
        ASSERT_TRUE(AddBinding(id, keyrunner.window, binding.path, binding.key, binding.keyName, &added));
        EXPECT_EQ(added->caption, "Keyrunner");
        EXPECT_EQ(added->owner, keyrunner.window.handle());
        // The box must be gone before the next round: while it is open, its owner, the main
        // window, takes no input.
        ASSERT_TRUE(AnswerAndWait(*added, IDOK));
        // Both boxes must be empty after an Add, so the second round cannot pass on what the first
        // one left behind.
        EXPECT_EQ(keyrunner.window.ControlText(IDC_EDIT_PATH), "");
        EXPECT_EQ(keyrunner.window.ControlText(IDC_EDIT_HOTKEY), "");
    }
    // The whole list is compared, which also fixes the order of adding and the link's own file
    // name as the text shown.
    EXPECT_EQ(keyrunner.window.ListLines(), (std::vector<std::string>{
                                                "文件：editor.exe   热键：F2",
                                                "文件：记事本.lnk   热键：F7",
                                            }));
    EXPECT_FALSE(FileExists(KeySetPath())) << "Add wrote the key set file";

    const auto saved = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_SAVE,
                                          "热键保存成功，下次启动将自动注册保存的热键！");
    ASSERT_TRUE(saved) << "no box after Save";
    EXPECT_EQ(saved->caption, "Keyrunner");
    ASSERT_TRUE(AnswerAndWait(*saved, IDOK));
    // VK_ lines number the bindings from 0 in list order, and the [HotKey] numbers run from 1000
    // in the same order: F2 at position 0 has 1000, F7 at position 1 has 1001. [KeyName] holds the
    // full paths, [KeyDesc] the list lines.
    EXPECT_EQ(ReadFileBytes(KeySetPath()), CrLfLines({
                                                "[Count]",
                                                "KeySetCount=2",
                                                "[VK]",
                                                "VK_0=F2",
                                                "VK_1=F7",
                                                "[HotKey]",
                                                "F2=1000",
                                                "F7=1001",
                                                "[KeyName]",
                                                "F2=" + editor,
                                                "F7=" + notepadLink,
                                                "[KeyDesc]",
                                                "F2=文件：editor.exe   热键：F2",
                                                "F7=文件：记事本.lnk   热键：F7",
                                            }));
}

// Fills the form one step at a time. With both boxes empty the program is asked for first; once it
// is chosen, the same button asks for the key.
TEST_F(EntryEditingTest, AddWithoutAProgramOrAKeyNamesWhatIsMissing) {
    const std::string editor = InstallMarker("editor.exe");
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    const auto noProgram = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_ADD,
                                              "请选择快捷键需要启动的程序！");
    ASSERT_TRUE(noProgram);
    EXPECT_EQ(noProgram->caption, "Keyrunner");
    ASSERT_TRUE(AnswerAndWait(*noProgram, IDOK));

    ASSERT_TRUE(ChooseProgram(id, keyrunner.window, editor));
    const auto noKey = PressAndWaitForBox(id, keyrunner.window, IDC_BTN_ADD,
                                          "请输入启动程序的快捷键！");
    ASSERT_TRUE(noKey);
    EXPECT_EQ(noKey->caption, "Keyrunner");
    ASSERT_TRUE(AnswerAndWait(*noKey, IDOK));
    // A refused Add leaves the list empty and keeps the chosen path, so only the key is still to
    // be entered.
    EXPECT_TRUE(keyrunner.window.ListLines().empty());
    EXPECT_EQ(keyrunner.window.ControlText(IDC_EDIT_PATH), editor);
}

}  // namespace
}  // namespace e2e
