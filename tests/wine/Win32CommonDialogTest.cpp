// The open-file dialog and the message box of the real platform, answered from a second
// thread as a user would answer them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"
#include "tests/wine/RecordingWindow.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/Shortcut.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/WideText.h"
#include "tests/wine/support/WindowQuery.h"

#include <dlgs.h>

namespace {

// Waits on its own thread for a shown dialog box of this process and hands it to `act`.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<void(HWND)> act)
        : m_worker([act = std::move(act)] {
              const HWND box = WaitForTopLevelWindow(GetCurrentProcessId(), [](HWND window) {
                  return ClassNameOf(window) == kDialogClass && IsWindowVisible(window);
              });
              if (box) act(box);
          }) {}
    ~BoxAnswerer() { m_worker.join(); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

private:
    std::thread m_worker;
};

class Win32CommonDialogTest : public testing::Test {
protected:
    // Types the path into the dialog's file name box and presses Open.
    static void Choose(HWND box, const std::string& path) {
        SetDlgItemTextA(box, GetDlgItem(box, cmb13) ? cmb13 : edt1, path.c_str());
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }

    Win32Platform platform;
    TemporaryFolder m_folder;
    const std::string m_filter = "Link file(*.lnk)|*.lnk|Excution File(*.exe)|*.exe|All Files(*.*)|*.*||";
};

// Typed names only: Wine's dialog follows no typed shortcut even without
// OFN_NODEREFERENCELINKS, so the flag's effect is not visible this way.
TEST_F(Win32CommonDialogTest, ChosenFileGivesItsPathAndName) {
    const std::string text = m_folder.File("笔记.txt");
    ASSERT_TRUE(WriteFileBytes(text, ""));
    // A shortcut to Wine's notepad, as a user keeps them.
    const std::string shortcut = m_folder.File("记事本.lnk");
    ASSERT_TRUE(CreateShortcut(shortcut, "C:\\windows\\notepad.exe"));
    ASSERT_TRUE(FileExists(shortcut));
    struct Case {
        std::string path;
        const char* fileName;
    };
    for (const Case& c : {Case{shortcut, "记事本.lnk"}, Case{text, "笔记.txt"}}) {
        SCOPED_TRACE(c.path);
        RecordingWindow owner(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        HWND ownerOfBox = nullptr;
        int filters = 0;
        char firstFilter[64] = {};
        std::optional<OpenFileAnswer> answer;
        {
            BoxAnswerer user([&](HWND box) {
                ownerOfBox = GetWindow(box, GW_OWNER);
                filters = static_cast<int>(SendDlgItemMessageA(box, cmb1, CB_GETCOUNT, 0, 0));
                SendDlgItemMessageA(box, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(firstFilter));
                Choose(box, c.path);
            });
            answer = platform.fileDialogs.RunOpenFileDialog(
                {owner.handle(), m_filter, OFN_OVERWRITEPROMPT | OFN_NODEREFERENCELINKS});
        }
        EXPECT_EQ(ownerOfBox, owner.hwnd);
        EXPECT_EQ(filters, 3);   // the '|' fields became the dialog's three filters
        EXPECT_STREQ(firstFilter, "Link file(*.lnk)");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->pathName, U16FromAnsi(c.path));
        EXPECT_EQ(answer->fileName, U16FromAnsi(c.fileName));
    }
}

TEST_F(Win32CommonDialogTest, CancelledDialogGivesNothing) {
    std::optional<OpenFileAnswer> answer{OpenFileAnswer{}};
    {
        BoxAnswerer user([](HWND box) { PostMessageA(box, WM_COMMAND, IDCANCEL, 0); });
        answer = platform.fileDialogs.RunOpenFileDialog({0, m_filter, OFN_OVERWRITEPROMPT | OFN_NODEREFERENCELINKS});
    }
    EXPECT_FALSE(answer);
}

// What the simulated dialog models: the folder the user goes to in order to choose a file
// becomes the current directory, unless the request says OFN_NOCHANGEDIR. (A full path
// typed at once leaves Wine's current directory where it was; the user who browses to the
// folder is the common case and moves it on Windows and Wine alike.)
TEST_F(Win32CommonDialogTest, ChoosingAFileMovesTheCurrentDirectoryUnlessToldNotTo) {
    const std::optional<std::u16string> before = platform.process.CurrentDirectory();
    ASSERT_TRUE(before);
    const std::u16string start = u"C:\\windows";
    for (const bool noChangeDir : {false, true}) {
        SCOPED_TRACE(noChangeDir ? "OFN_NOCHANGEDIR" : "no flag");
        // A folder the dialog has never shown, so that it cannot start in it.
        const std::string folder = m_folder.File(noChangeDir ? "不变" : "移动");
        const std::string text = folder + "\\笔记.txt";
        CreateDirectoryA(folder.c_str(), nullptr);
        CloseHandle(CreateFileA(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        ASSERT_TRUE(platform.process.ChangeCurrentDirectory(start));
        const std::u16string folderUtf16 = U16FromAnsi(folder);
        std::optional<std::u16string> whileOpen;
        std::optional<OpenFileAnswer> answer;
        {
            BoxAnswerer user([&](HWND box) {
                Choose(box, folder);   // into the folder, as a double-click on it goes there
                WaitUntil([&] { return platform.process.CurrentDirectory() == folderUtf16; }, 5000);
                whileOpen = platform.process.CurrentDirectory();
                Choose(box, "笔记.txt");
            });
            answer = platform.fileDialogs.RunOpenFileDialog(
                {0, m_filter, OFN_OVERWRITEPROMPT | OFN_NODEREFERENCELINKS |
                                  (noChangeDir ? OFN_NOCHANGEDIR : 0u)});
        }
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->pathName, U16FromAnsi(text));
        EXPECT_EQ(whileOpen, folderUtf16) << "the dialog browses by moving the current directory";
        EXPECT_EQ(platform.process.CurrentDirectory(), noChangeDir ? start : folderUtf16);
        DeleteFileA(text.c_str());
        RemoveDirectoryA(folder.c_str());
    }
    platform.process.ChangeCurrentDirectory(*before);
}

TEST_F(Win32CommonDialogTest, MessageBoxShowsTextAndCaptionAndGivesTheAnswer) {
    RecordingWindow owner(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    std::string caption, text;
    bool ownerEnabled = true;
    int answer = 0;
    {
        BoxAnswerer user([&](HWND box) {
            caption = TextOf(box);
            text = TextOf(GetDlgItem(box, 0xFFFF));
            ownerEnabled = IsWindowEnabled(owner.hwnd);
            PostMessageA(box, WM_COMMAND, IDNO, 0);
        });
        answer = platform.messageBoxes.ShowMessageBox(owner.handle(), "确定退出吗?", "请确认！",
                                         MB_ICONQUESTION | MB_YESNO);
    }
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(caption, "请确认！");
    EXPECT_EQ(text, "确定退出吗?");
    EXPECT_FALSE(ownerEnabled);
}

// The program's texts read as written on a system of any code page, a path and the title
// in the system's own.
TEST_F(Win32CommonDialogTest, MessageBoxReadsAsWrittenOnAnyCodePage) {
    const std::wstring name = NameBeyondAscii();
    std::wstring caption, text;
    {
        BoxAnswerer user([&](HWND box) {
            caption = WindowTextW(box);
            text = WindowTextW(GetDlgItem(box, 0xFFFF));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        const ShownText shown = ShownText("无法打开：").AddSystem("D:\\" + AnsiFromWide(name) + ".exe");
        platform.messageBoxes.ShowMessageBox(0, shown, ShownText::System(AnsiFromWide(name)), MB_OK);
    }
    EXPECT_EQ(caption, name);
    EXPECT_EQ(text, L"无法打开：D:\\" + name + L".exe");
}

}  // namespace
