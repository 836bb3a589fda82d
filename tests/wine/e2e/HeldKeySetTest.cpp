// Saves while another program has KeySet.ini: this test's process plays it. A virus
// scanner holds the file without FILE_SHARE_DELETE for a moment (the save waits and
// succeeds) or for long (the failure box, the old bytes); an editor writes the file in
// place while the save runs; an edit is renamed into place while the save waits. Nothing
// the save has seen is lost, and the window keeps answering while it waits.
#include "platform/win32/WindowsApi.h"

#include <thread>

#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "UserActions.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "ui/resource.h"

namespace e2e {
namespace {

constexpr const char* kSaved = "热键保存成功，下次启动将自动注册保存的热键！";
constexpr const char* kSaveFailed = "热键保存失败，请检查KeySet.ini是否可写！";
constexpr const char* kKeptOutsideChange =
    "KeySet.ini在程序运行期间被其他程序修改过，修改后的内容已另存为KeySet.ini.bak。";

// The file open in this process as another program has it: `share` says what it lets others do.
class HeldFile {
public:
    HeldFile(const std::string& path, DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING)
        : m_file(CreateFileA(path.c_str(), access, share, nullptr, disposition, 0, nullptr)) {}
    ~HeldFile() { LetGo(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    explicit operator bool() const { return m_file != INVALID_HANDLE_VALUE; }
    bool Write(const std::string& bytes) {
        DWORD written = 0;
        return WriteFile(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size();
    }
    void LetGo() {
        if (m_file != INVALID_HANDLE_VALUE) CloseHandle(m_file);
        m_file = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_file;
};

// A virus scanner's way: it reads, and lets others read and write, but not delete or rename.
constexpr DWORD kScannerShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

class HeldKeySetTest : public KeyrunnerTest {
protected:
    std::string BackupPath() const { return m_directory.File("KeySet.ini.bak"); }

    RunningKeyrunner& StartOnTwoBindings() {
        if (!WriteFileBytes(KeySetPath(), m_two)) ADD_FAILURE() << "cannot write the key set";
        RunningKeyrunner& keyrunner = StartKeyrunner();
        if (keyrunner.window) {
            EXPECT_EQ(keyrunner.window.ListLines().size(), 2u);
        }
        return keyrunner;
    }

    // The save waits: its window takes no input meanwhile, with no box open, and still answers.
    static ::testing::AssertionResult WaitsAndAnswers(DWORD processId, const MainWindow& window) {
        if (!WaitUntil([&] { return IsWindowEnabled(window.handle()) == FALSE; }))
            return ::testing::AssertionFailure() << "the save did not wait";
        if (!MessageBoxesOf(processId).empty())
            return ::testing::AssertionFailure() << "a box came instead of the wait: " << MessageBoxesOf(processId)[0].text;
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(window.handle(), WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &result))
            return ::testing::AssertionFailure() << "the window does not answer while the save waits";
        return ::testing::AssertionSuccess();
    }

    // The save's box, then the one that says the file as found is in KeySet.ini.bak; each
    // answered.
    static ::testing::AssertionResult SavedAndToldOfTheBackup(DWORD processId) {
        for (const char* text : {kSaved, kKeptOutsideChange}) {
            const auto box = WaitForMessageBox(processId, text);
            if (!box) return ::testing::AssertionFailure() << "no box " << text;
            if (!AnswerAndWait(*box, IDOK)) return ::testing::AssertionFailure() << "the box stays: " << text;
        }
        return ::testing::AssertionSuccess();
    }

    const std::string m_two = KeySetOf({{"F2", "C:\\a.exe", "a.exe"}, {"F3", "C:\\b.exe", "b.exe"}}) +
                              CrLfLines({"[Mine]", "kept=yes"});
};

TEST_F(HeldKeySetTest, AKeySetAScannerHoldsForAMomentIsSavedAndOneHeldForLongIsNot) {
    const std::string three = KeySetOf({{"F2", "C:\\a.exe", "a.exe"}, {"F3", "C:\\b.exe", "b.exe"},
                                        {"F4", "C:\\c.exe", "c.exe"}}) +
                              CrLfLines({"[Mine]", "kept=yes"});
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), three));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    // Each deletes the last line, which saves: the first save goes through, the second
    // leaves the file the first made.
    const struct {
        const char* name;
        DWORD heldMs;
        bool saved;
    } cases[] = {
        {"held for 0.5 s", 500, true},
        {"held for 10 s", 10000, false},
    };
    int lines = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldFile scanner(KeySetPath(), GENERIC_READ, kScannerShare);
        ASSERT_TRUE(scanner);
        std::thread letGo([&] {
            Sleep(c.heldMs);
            scanner.LetGo();
        });
        EXPECT_TRUE(DeleteLine(id, keyrunner.window, --lines));
        const auto box = WaitForMessageBox(id, c.saved ? kSaved : kSaveFailed);
        letGo.join();
        ASSERT_TRUE(box) << "no box of the save";
        ASSERT_TRUE(AnswerAndWait(*box, IDOK));
        EXPECT_EQ(ReadFileBytes(KeySetPath()), WithKeySetCount(three, 2));
        EXPECT_EQ(m_directory.Names(), (std::vector<std::string>{"KeySet.ini"})) << "something left beside";
    }
}

TEST_F(HeldKeySetTest, AnEditorWritingTheFileInPlaceWhileASaveRunsIsWaitedForAndItsEditKeptWhole) {
    RunningKeyrunner& keyrunner = StartOnTwoBindings();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    // The editor empties the file, and writes its new content a moment later.
    HeldFile editor(KeySetPath(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    TRUNCATE_EXISTING);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(DeleteLine(id, keyrunner.window, 1));
    ASSERT_TRUE(WaitsAndAnswers(id, keyrunner.window));
    const std::string edited = m_two + CrLfLines({"[Editor]", "line=1"});
    ASSERT_TRUE(editor.Write(edited));
    editor.LetGo();

    ASSERT_TRUE(SavedAndToldOfTheBackup(id));
    EXPECT_EQ(ReadFileBytes(BackupPath()), edited) << "the backup does not hold the edit whole";
    EXPECT_EQ(ReadFileBytes(KeySetPath()), WithKeySetCount(edited, 1));
}

TEST_F(HeldKeySetTest, AnEditRenamedIntoPlaceWhileTheSaveWaitsIsKeptAndTheSaveGoesOverIt) {
    ASSERT_TRUE(WriteFileBytes(BackupPath(), "an older copy"));
    RunningKeyrunner& keyrunner = StartOnTwoBindings();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    // A first edit, which the save keeps in KeySet.ini.bak while a scanner holds that file.
    const std::string first = m_two + CrLfLines({"[Editor]", "first=1"});
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), first));
    HeldFile scanner(BackupPath(), GENERIC_READ, kScannerShare);
    ASSERT_TRUE(scanner);
    ASSERT_TRUE(DeleteLine(id, keyrunner.window, 1));
    ASSERT_TRUE(WaitsAndAnswers(id, keyrunner.window));
    // Meanwhile the editor saves again, by writing beside and renaming into place.
    const std::string second = m_two + CrLfLines({"[Editor]", "second=2"});
    const std::string beside = m_directory.File("KeySet.ini.editor");
    ASSERT_TRUE(WriteFileBytes(beside, second));
    ASSERT_TRUE(MoveFileExA(beside.c_str(), KeySetPath().c_str(), MOVEFILE_REPLACE_EXISTING));
    scanner.LetGo();

    ASSERT_TRUE(SavedAndToldOfTheBackup(id));
    EXPECT_EQ(ReadFileBytes(BackupPath()), second) << "the edit renamed into place is not in the backup";
    EXPECT_EQ(ReadFileBytes(KeySetPath()), WithKeySetCount(second, 1)) << "the save did not go over the edit";
}

}  // namespace
}  // namespace e2e
