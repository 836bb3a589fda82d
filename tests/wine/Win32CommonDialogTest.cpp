// The open-file dialog and the message box of the real platform, answered from a second
// thread as a user would answer them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/win32/Win32Platform.h"

// After our own headers: <windows.h> makes MessageBox a macro.
#include "tests/wine/RecordingWindow.h"

#include <commdlg.h>
#include <dlgs.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

// Waits on its own thread for a dialog box of the creating thread and hands it to `act`.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<void(HWND)> act)
        : m_worker([act = std::move(act), thread = GetCurrentThreadId()] {
              for (int tries = 0; tries < 200; ++tries) {
                  if (const HWND box = FindBox(thread)) {
                      act(box);
                      return;
                  }
                  Sleep(50);
              }
          }) {}
    ~BoxAnswerer() { m_worker.join(); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

private:
    static BOOL CALLBACK TakeVisibleBox(HWND window, LPARAM found) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    static HWND FindBox(DWORD thread) {
        HWND found = nullptr;
        EnumThreadWindows(thread, TakeVisibleBox, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    std::thread m_worker;
};

std::string TextOf(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class Win32CommonDialogTest : public testing::Test {
protected:
    void SetUp() override {
        char base[2 * MAX_PATH] = {};
        GetTempPathA(sizeof base, base);
        CreateDirectoryA(base, nullptr);
        m_folder = std::string(base) + "热键对话框." + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_folder.c_str(), nullptr);
    }
    void TearDown() override {
        DeleteFileA((m_folder + "\\记事本.lnk").c_str());
        DeleteFileA((m_folder + "\\笔记.txt").c_str());
        RemoveDirectoryA(m_folder.c_str());
    }

    // A shortcut to Wine's notepad, as a user keeps them.
    std::string MakeShortcut() {
        const std::string path = m_folder + "\\记事本.lnk";
        CoInitialize(nullptr);
        IShellLinkA* link = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                       reinterpret_cast<void**>(&link)))) {
            link->SetPath("C:\\windows\\notepad.exe");
            IPersistFile* file = nullptr;
            if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
                file->Save(reinterpret_cast<const wchar_t*>(platform.Utf16FromAnsi(path).c_str()), TRUE);
                file->Release();
            }
            link->Release();
        }
        CoUninitialize();
        return path;
    }

    // Types the path into the dialog's file name box and presses Open.
    static void Choose(HWND box, const std::string& path) {
        SetDlgItemTextA(box, GetDlgItem(box, cmb13) ? cmb13 : edt1, path.c_str());
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }

    Win32Platform platform;
    std::string m_folder;
    const std::string m_filter = "Link file(*.lnk)|*.lnk|Excution File(*.exe)|*.exe|All Files(*.*)|*.*||";
};

// Typed names only: Wine's dialog follows no typed shortcut even without
// OFN_NODEREFERENCELINKS, so the flag's effect is not visible this way.
TEST_F(Win32CommonDialogTest, ChosenFileGivesItsPathAndName) {
    const std::string text = m_folder + "\\笔记.txt";
    CloseHandle(CreateFileA(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const std::string shortcut = MakeShortcut();
    ASSERT_NE(GetFileAttributesA(shortcut.c_str()), INVALID_FILE_ATTRIBUTES);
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
            answer = platform.RunOpenFileDialog(
                {owner.handle(), m_filter, OFN_OVERWRITEPROMPT | OFN_NODEREFERENCELINKS});
        }
        EXPECT_EQ(ownerOfBox, owner.hwnd);
        EXPECT_EQ(filters, 3);   // the '|' fields became the dialog's three filters
        EXPECT_STREQ(firstFilter, "Link file(*.lnk)");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->pathName, c.path);
        EXPECT_EQ(answer->fileName, c.fileName);
    }
}

TEST_F(Win32CommonDialogTest, CancelledDialogGivesNothing) {
    std::optional<OpenFileAnswer> answer{OpenFileAnswer{}};
    {
        BoxAnswerer user([](HWND box) { PostMessageA(box, WM_COMMAND, IDCANCEL, 0); });
        answer = platform.RunOpenFileDialog({0, m_filter, OFN_OVERWRITEPROMPT | OFN_NODEREFERENCELINKS});
    }
    EXPECT_FALSE(answer);
}

// What the simulated dialog models: the folder the user goes to in order to choose a file
// becomes the current directory, unless the request says OFN_NOCHANGEDIR. (A full path
// typed at once leaves Wine's current directory where it was; the user who browses to the
// folder is the common case and moves it on Windows and Wine alike.)
TEST_F(Win32CommonDialogTest, ChoosingAFileMovesTheCurrentDirectoryUnlessToldNotTo) {
    const std::optional<std::string> before = platform.CurrentDirectory();
    ASSERT_TRUE(before);
    const std::string start = "C:\\windows";
    for (const bool noChangeDir : {false, true}) {
        SCOPED_TRACE(noChangeDir ? "OFN_NOCHANGEDIR" : "no flag");
        // A folder the dialog has never shown, so that it cannot start in it.
        const std::string folder = m_folder + (noChangeDir ? "\\不变" : "\\移动");
        const std::string text = folder + "\\笔记.txt";
        CreateDirectoryA(folder.c_str(), nullptr);
        CloseHandle(CreateFileA(text.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        ASSERT_TRUE(platform.ChangeCurrentDirectory(start));
        std::optional<std::string> whileOpen;
        std::optional<OpenFileAnswer> answer;
        {
            BoxAnswerer user([&](HWND box) {
                Choose(box, folder);   // into the folder, as a double-click on it goes there
                for (int tries = 0; tries < 100 && platform.CurrentDirectory() != folder; ++tries)
                    Sleep(50);
                whileOpen = platform.CurrentDirectory();
                Choose(box, "笔记.txt");
            });
            answer = platform.RunOpenFileDialog(
                {0, m_filter, OFN_OVERWRITEPROMPT | OFN_NODEREFERENCELINKS |
                                  (noChangeDir ? OFN_NOCHANGEDIR : 0u)});
        }
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->pathName, text);
        EXPECT_EQ(whileOpen, folder) << "the dialog browses by moving the current directory";
        EXPECT_EQ(platform.CurrentDirectory(), noChangeDir ? start : folder);
        DeleteFileA(text.c_str());
        RemoveDirectoryA(folder.c_str());
    }
    platform.ChangeCurrentDirectory(*before);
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
        answer = platform.ShowMessageBox(owner.handle(), "确定退出吗?", "请确认！",
                                         MB_ICONQUESTION | MB_YESNO);
    }
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(caption, "请确认！");
    EXPECT_EQ(text, "确定退出吗?");
    EXPECT_FALSE(ownerEnabled);
}

}  // namespace
