// The real platform's programs on the desktop: the target a shortcut names, the top-level
// windows with what makes one a window to switch to, the file a process runs from, and
// bringing a window to the front.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

#include "tests/wine/RecordingWindow.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/Shortcut.h"
#include "tests/wine/support/TemporaryFolder.h"

namespace {

class Win32RunningProgramsTest : public testing::Test {
protected:
    Win32Platform platform;
    RunningPrograms& programs = platform.runningPrograms;
    TemporaryFolder folder;
};

std::string OwnExecutable() {
    char path[MAX_PATH * 4] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

std::string Upper(std::string text) {
    CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

TEST_F(Win32RunningProgramsTest, AShortcutGivesTheFileItNamesWithoutLookingForItElsewhere) {
    const std::string program = folder.File("程序.exe");
    ASSERT_TRUE(WriteFileBytes(program, "MZ"));
    const std::string shortcut = folder.File("程序.lnk");
    ASSERT_TRUE(CreateShortcut(shortcut, program));
    const auto target = programs.ShortcutTarget(shortcut);
    ASSERT_TRUE(target);
    EXPECT_EQ(Upper(*target), Upper(program));

    // Its target moved away: the shortcut still names where it was, nothing is searched.
    ASSERT_TRUE(MoveFileA(program.c_str(), folder.File("moved.exe").c_str()));
    const auto stale = programs.ShortcutTarget(shortcut);
    ASSERT_TRUE(stale);
    EXPECT_EQ(Upper(*stale), Upper(program));

    const std::string notAShortcut = folder.File("text.lnk");
    ASSERT_TRUE(WriteFileBytes(notAShortcut, "just text"));
    EXPECT_EQ(programs.ShortcutTarget(notAShortcut), std::nullopt);
    EXPECT_EQ(programs.ShortcutTarget(folder.File("missing.lnk")), std::nullopt);
}

TEST_F(Win32RunningProgramsTest, AProcessRunsFromItsFileHoweverThePathIsWritten) {
    const std::string self = OwnExecutable();
    const DWORD id = GetCurrentProcessId();
    const std::string folderOfSelf = self.substr(0, self.find_last_of('\\'));
    const std::string name = self.substr(self.find_last_of('\\') + 1);
    for (const std::string& path : {self, Upper(self), folderOfSelf + "\\.\\" + name,
                                    folderOfSelf + "\\..\\" +
                                        folderOfSelf.substr(folderOfSelf.find_last_of('\\') + 1) + "\\" + name}) {
        EXPECT_TRUE(programs.RunsFrom(id, path)) << path;
    }
    EXPECT_FALSE(programs.RunsFrom(id, self + ".exe"));
    EXPECT_FALSE(programs.RunsFrom(id, folder.File(name)));
    EXPECT_FALSE(programs.RunsFrom(0xFFFFFFF0u, self)) << "no such process";
}

TEST_F(Win32RunningProgramsTest, TopLevelWindowsComeFrontFirstWithWhatMakesThemSwitchable) {
    RecordingWindow back(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    RecordingWindow front(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    RecordingWindow hidden(WS_OVERLAPPEDWINDOW);
    RecordingWindow tool(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetWindowLongA(tool.hwnd, GWL_EXSTYLE, GetWindowLongA(tool.hwnd, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    const HWND owned = CreateWindowExA(0, "STATIC", "owned", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                       back.hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(back.hwnd, SW_MINIMIZE);
    SetWindowPos(front.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    const std::vector<TopLevelWindow> windows = programs.TopLevelWindows();
    const auto find = [&](HWND window) {
        return std::find_if(windows.begin(), windows.end(), [&](const TopLevelWindow& w) {
            return w.window == reinterpret_cast<WindowHandle>(window);
        });
    };
    for (const HWND window : {back.hwnd, front.hwnd, hidden.hwnd, tool.hwnd, owned}) {
        ASSERT_NE(find(window), windows.end());
        EXPECT_EQ(find(window)->processId, GetCurrentProcessId());
    }
    EXPECT_LT(find(front.hwnd), find(back.hwnd)) << "the front window first";
    EXPECT_TRUE(find(front.hwnd)->visible);
    EXPECT_FALSE(find(front.hwnd)->minimised || find(front.hwnd)->toolWindow || find(front.hwnd)->owned);
    EXPECT_TRUE(find(back.hwnd)->visible && find(back.hwnd)->minimised) << "minimised, still visible";
    EXPECT_FALSE(find(hidden.hwnd)->visible);
    EXPECT_TRUE(find(tool.hwnd)->toolWindow);
    EXPECT_TRUE(find(owned)->owned);
    DestroyWindow(owned);
}

TEST_F(Win32RunningProgramsTest, AWindowBroughtToTheFrontIsRestoredAndInFront) {
    RecordingWindow other(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    RecordingWindow window(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "behind another");
        if (minimised) ShowWindow(window.hwnd, SW_MINIMIZE);
        SetForegroundWindow(other.hwnd);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other.hwnd; }));
        programs.BringToFront(window.handle());
        EXPECT_FALSE(IsIconic(window.hwnd));
        EXPECT_EQ(GetForegroundWindow(), window.hwnd);
    }
    // The call that hands the foreground on has no result; it must not fail the process.
    programs.AllowAnyToSetForeground();
}

}  // namespace
