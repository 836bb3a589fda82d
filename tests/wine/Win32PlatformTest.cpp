// The real platform's files, process, hotkeys, resources, registry and code page, under
// Wine at code page 936.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

#include <sddl.h>

#include "tests/wine/PlatformChildren.h"
#include "tests/wine/RecordingWindow.h"
#include "tests/wine/Win32PlatformTestResources.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/SymbolicLink.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WideText.h"

namespace {

// Nested folders with Chinese names whose ANSI path is longer than MAX_PATH bytes, though
// its UTF-16 form stays inside the limit that Windows keeps for folders.
std::string MakeLongFolder(const TemporaryFolder& base) {
    std::string path = base.path();
    while (path.size() <= MAX_PATH + 40) {
        path += "\\个人系统热键设置目录";
        CreateDirectoryA(path.c_str(), nullptr);
    }
    return path;
}

// Starts a copy of a test program as a child (its command line names the child's job);
// its output goes nowhere.
std::optional<PROCESS_INFORMATION> StartChild(const std::string& exe, std::string commandLine) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nul;
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &child);
    CloseHandle(nul);
    if (!started) return std::nullopt;
    return child;
}

class Win32PlatformTest : public testing::Test {
protected:
    Win32Platform platform;
};

// --- files ---

TEST_F(Win32PlatformTest, ReplaceWritesExactlyTheContent) {
    std::string megabyte(1 << 20, '\0');
    for (std::size_t i = 0; i < megabyte.size(); ++i) megabyte[i] = static_cast<char>(i * 7 + i / 251);
    struct Case {
        const char* name;
        std::optional<std::string> before;
        std::string content;
    };
    const Case cases[] = {
        {"a new file", std::nullopt, "[Count]\r\nKeySetCount=1\r\n"},
        {"over a longer file", std::string(5000, 'x'), "short"},
        {"empty content", "old", ""},
        {"NUL, a lone CR and code page 936", "old", std::string("a\0b\rc\r\n热键\n", 14)},
        {"a megabyte", "old", megabyte},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string file = folder.File("KeySet.ini");
        if (c.before) {
            ASSERT_TRUE(WriteFileBytes(file, *c.before)) << file;
        }
        EXPECT_TRUE(platform.files.ReplaceFileContent(U16FromAnsi(file), c.content));
        EXPECT_EQ(ReadFileBytes(file), c.content);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"KeySet.ini"});   // nothing left beside it
    }
}

TEST_F(Win32PlatformTest, FailedReplaceLeavesTheOldFileByteForByte) {
    const std::string old = "[Count]\r\nKeySetCount=2\r\n;旧的\r\n";
    struct Case {
        const char* name;
        std::function<HANDLE(const std::string& file)> arrange;   // a handle to close after
    };
    const Case cases[] = {
        {"read-only file",   // Wine would move onto it; Windows refuses
         [](const std::string& file) {
             SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
             return INVALID_HANDLE_VALUE;
         }},
        {"file open elsewhere without delete sharing",
         [](const std::string& file) {
             return CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string file = folder.File("KeySet.ini");
        ASSERT_TRUE(WriteFileBytes(file, old));
        const HANDLE held = c.arrange(file);
        const DWORD attributes = GetFileAttributesA(file.c_str());
        EXPECT_FALSE(platform.files.ReplaceFileContent(U16FromAnsi(file), "[Count]\r\nKeySetCount=0\r\n"));
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_EQ(ReadFileBytes(file), old);
        EXPECT_EQ(GetFileAttributesA(file.c_str()), attributes);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"KeySet.ini"});
    }
}

// A folder without write access cannot be made here: Wine runs as root, which passes
// every permission. These fail at the same step, the new file beside the old one.
TEST_F(Win32PlatformTest, ReplaceFailsWhereNoFileCanBeMade) {
    {
        SCOPED_TRACE("a folder in the file's place");
        TemporaryFolder folder;
        CreateDirectoryA(folder.File("KeySet.ini").c_str(), nullptr);
        EXPECT_FALSE(platform.files.ReplaceFileContent(U16FromAnsi(folder.File("KeySet.ini")), "x"));
        EXPECT_TRUE(platform.process.DirectoryExists(U16FromAnsi(folder.File("KeySet.ini"))));
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"KeySet.ini"});
    }
    {
        SCOPED_TRACE("a missing folder");
        TemporaryFolder folder;
        EXPECT_FALSE(platform.files.ReplaceFileContent(U16FromAnsi(folder.File("missing\\KeySet.ini")), "x"));
        EXPECT_TRUE(folder.Names().empty());
    }
}

// Saves cut short leave their new file beside the old one: earlier builds numbered them
// .~1 to .~100 and failed every save once all were taken; now it has one name.
TEST_F(Win32PlatformTest, LeftoversOfSavesCutShortNeverBlockASave) {
    TemporaryFolder folder;
    const std::string file = folder.File("KeySet.ini");
    ASSERT_TRUE(WriteFileBytes(file, "old"));
    for (int n = 1; n <= 100; ++n) ASSERT_TRUE(WriteFileBytes(file + ".~" + std::to_string(n), "stale"));
    const std::vector<std::string> before = folder.Names();
    ASSERT_TRUE(WriteFileBytes(AnsiFromU16(ReplacementPathFor(U16FromAnsi(file))), "half a sa"));
    for (const char* content : {"new", "newer"}) {
        SCOPED_TRACE(content);
        EXPECT_TRUE(platform.files.ReplaceFileContent(U16FromAnsi(file), content));
        EXPECT_EQ(ReadFileBytes(file), content);
        EXPECT_EQ(folder.Names(), before) << "the save left a file of its own beside";
    }
}

// A key set kept in a synced folder, named by a symbolic link beside the program: the save
// replaces the link's target, in one step beside it, and the link stays a link.
TEST_F(Win32PlatformTest, ASaveThroughASymbolicLinkReplacesItsTargetAndTheLinkStays) {
    TemporaryFolder folder;
    ASSERT_TRUE(CreateDirectoryA(folder.File("synced").c_str(), nullptr));
    const std::string target = folder.File("synced\\KeySet.ini");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    ASSERT_TRUE(MakeSymbolicLink(folder.path(), "KeySet.ini", "synced\\KeySet.ini"));
    ASSERT_TRUE(SameFile(folder.File("KeySet.ini"), target));
    for (const char* content : {"new", "newer"}) {
        SCOPED_TRACE(content);
        EXPECT_TRUE(platform.files.ReplaceFileContent(U16FromAnsi(folder.File("KeySet.ini")), content));
        EXPECT_EQ(ReadFileBytes(target), content) << "the link's target was left behind";
        EXPECT_TRUE(SameFile(folder.File("KeySet.ini"), target)) << "a file took the link's place";
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"KeySet.ini", "synced"}));
        EXPECT_EQ(NamesIn(folder.File("synced")), std::vector<std::string>{"KeySet.ini"});
    }
}

// The access list of the file, in the form the system gives it (SDDL).
std::string AccessListOf(const std::string& path) {
    DWORD size = 0;
    GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<BYTE> security(size);
    if (size == 0 || !GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, security.data(), size, &size))
        return "(none)";
    char* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorA(security.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return "(none)";
    const std::string list = text;
    LocalFree(text);
    return list;
}

// The SID of the user the test runs as, in SDDL.
std::string CurrentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    BYTE buffer[256];
    DWORD size = 0;
    std::string sid;
    char* text = nullptr;
    if (GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
        ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text)) {
        sid = text;
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

// What ReplaceFileW keeps on Windows: the hidden and system attributes and the access list.
// Wine's ReplaceFileW keeps neither; the save keeps them itself. Wine holds an access list
// as the file's Unix mode, so the list here is one a mode can say: the user and the system
// only, nobody else.
TEST_F(Win32PlatformTest, ASaveKeepsTheHiddenAndSystemAttributesAndTheAccessList) {
    TemporaryFolder folder;
    const std::string file = folder.File("KeySet.ini");
    ASSERT_TRUE(WriteFileBytes(file, "old"));
    const std::string user = CurrentUserSid();
    ASSERT_FALSE(user.empty());
    PSECURITY_DESCRIPTOR own = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(
        ("D:P(A;;FA;;;SY)(A;;FA;;;" + user + ")").c_str(), SDDL_REVISION_1, &own, nullptr));
    ASSERT_TRUE(SetFileSecurityA(file.c_str(), DACL_SECURITY_INFORMATION, own));
    LocalFree(own);
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    const std::string accessList = AccessListOf(file);
    ASSERT_NE(accessList, AccessListOf(folder.path())) << "the list must differ from a new file's";

    for (const char* content : {"new", "newer"}) {
        SCOPED_TRACE(content);
        EXPECT_TRUE(platform.files.ReplaceFileContent(U16FromAnsi(file), content));
        EXPECT_EQ(ReadFileBytes(file), content);
        EXPECT_EQ(GetFileAttributesA(file.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
                  static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
        EXPECT_EQ(AccessListOf(file), accessList);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"KeySet.ini"});
    }
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A leftover under the first name beside the file that cannot be removed, a read-only file
// or a folder, blocks only that name: the save writes under the next, and leftovers under
// the others go as ever.
TEST_F(Win32PlatformTest, ALeftoverThatCannotBeRemovedBlocksOnlyItsOwnName) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> block;
    };
    const Case cases[] = {
        {"a read-only file",
         [](const std::string& path) {
             return WriteFileBytes(path, "stale") && SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
         }},
        {"a folder", [](const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != FALSE; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const std::string file = folder.File("KeySet.ini");
        ASSERT_TRUE(WriteFileBytes(file, "old"));
        const std::string blocked = AnsiFromU16(ReplacementPathFor(U16FromAnsi(file)));
        ASSERT_TRUE(c.block(blocked));
        ASSERT_TRUE(WriteFileBytes(AnsiFromU16(ReplacementPathFor(U16FromAnsi(file), 1)), "half a sa"));
        for (const char* content : {"new", "newer"}) {
            SCOPED_TRACE(content);
            EXPECT_TRUE(platform.files.ReplaceFileContent(U16FromAnsi(file), content));
            EXPECT_EQ(ReadFileBytes(file), content);
            EXPECT_EQ(folder.Names(), (std::vector<std::string>{"KeySet.ini", "KeySet.ini.~new"}));
        }
    }
}

TEST_F(Win32PlatformTest, AProcessKilledInASaveLeavesTheOldOrTheNewFileWhole) {
    const auto contents = KillTestContents();
    const std::string self = AnsiFromU16(platform.process.ModuleFileName().value());
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<DWORD> pause(0, 40);
    TemporaryFolder folder;
    const std::string file = folder.File("KeySet.ini");
    const std::string commandLine = "\"" + self + "\" " + kChildSavesOption + "\"" + file + "\"";
    std::array<int, 3> seen{};
    int killedWithinASave = 0;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(WriteFileBytes(file, contents[0]));
        const std::optional<PROCESS_INFORMATION> child =
            StartChild(self, commandLine);
        ASSERT_TRUE(child) << GetLastError();
        // From its first save on (its new file shows beside the old one), the child is
        // killed at a random moment.
        for (int wait = 0; wait < 10000 && folder.Names().size() == 1; ++wait) Sleep(1);
        Sleep(pause(random));
        TerminateProcess(child->hProcess, 1);
        WaitForSingleObject(child->hProcess, 60000);
        CloseHandle(child->hThread);
        CloseHandle(child->hProcess);

        const std::optional<std::string> bytes = ReadFileBytes(file);
        ASSERT_TRUE(bytes);
        const auto found = std::find(contents.begin(), contents.end(), *bytes);
        ASSERT_NE(found, contents.end()) << "a file of " << bytes->size() << " bytes, neither old nor new";
        ++seen[found - contents.begin()];
        if (folder.Names().size() > 1) ++killedWithinASave;

        // What the killed save left blocks no save and does not outlive the next one.
        EXPECT_TRUE(platform.files.ReplaceFileContent(U16FromAnsi(file), contents[0]));
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"KeySet.ini"});
    }
    // The kills fell inside saves, and saves got through between them.
    EXPECT_GT(killedWithinASave, 0);
    EXPECT_GT(seen[1] + seen[2], 0);
}

TEST_F(Win32PlatformTest, ReadTellsAMissingFileFromAFailedRead) {
    TemporaryFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File("KeySet.ini"), std::string("热\0键\r\n", 7)));
    ASSERT_TRUE(WriteFileBytes(folder.File("locked.ini"), "x"));
    CreateDirectoryA(folder.File("folder").c_str(), nullptr);
    const HANDLE lock = CreateFileA(folder.File("locked.ini").c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    struct Case {
        std::string path;
        FileStore::FileRead outcome;
        std::string content;
    };
    const Case cases[] = {
        {folder.File("KeySet.ini"), FileStore::FileRead::Read, std::string("热\0键\r\n", 7)},
        {folder.File("none.ini"), FileStore::FileRead::Missing, ""},
        {folder.File("none\\KeySet.ini"), FileStore::FileRead::Missing, ""},
        {folder.File("folder"), FileStore::FileRead::Failed, ""},
        {folder.File("locked.ini"), FileStore::FileRead::Busy, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string content = "left over";
        EXPECT_EQ(platform.files.ReadFileContent(U16FromAnsi(c.path), content), c.outcome);
        EXPECT_EQ(content, c.content);
    }
    CloseHandle(lock);
}

// --- the process ---

// Wine makes a short name for every long one, as NTFS does where it keeps them.
TEST_F(Win32PlatformTest, AShortPathNamesTheSameFileInEightDotThreeNames) {
    TemporaryFolder folder;
    const std::string longFolder = folder.File("a long folder name");
    ASSERT_TRUE(CreateDirectoryA(longFolder.c_str(), nullptr));
    const std::string longFile = longFolder + "\\a long program name.exe";
    ASSERT_TRUE(WriteFileBytes(longFile, "x"));

    const std::u16string shortPath = platform.files.ShortPathName(U16FromAnsi(longFile));
    ASSERT_FALSE(shortPath.empty());
    EXPECT_EQ(shortPath.find(u' '), std::u16string::npos) << AnsiFromU16(shortPath);
    const std::u16string name = shortPath.substr(shortPath.find_last_of(u'\\') + 1);
    EXPECT_LE(name.size(), 12u) << AnsiFromU16(name);
    wchar_t backToLong[MAX_PATH] = {};
    ASSERT_GT(GetLongPathNameW(Wide(shortPath).c_str(), backToLong, MAX_PATH), 0u);
    EXPECT_EQ(AnsiFromWide(backToLong), longFile) << "the short path names the same file";

    EXPECT_EQ(platform.files.ShortPathName(U16FromAnsi(longFolder + "\\missing.exe")), u"");
}

TEST_F(Win32PlatformTest, CurrentDirectoryComesWholeBeyondMaxPathBytes) {
    TemporaryFolder base;
    const std::string deep = MakeLongFolder(base);
    const std::optional<std::u16string> start = platform.process.CurrentDirectory();
    ASSERT_TRUE(start);
    struct Restore {
        Win32Platform& platform;
        std::u16string path;
        ~Restore() { platform.process.ChangeCurrentDirectory(path); }
    } restore{platform, *start};

    EXPECT_TRUE(platform.process.DirectoryExists(U16FromAnsi(deep)));
    ASSERT_TRUE(platform.process.ChangeCurrentDirectory(U16FromAnsi(deep)));
    EXPECT_EQ(platform.process.CurrentDirectory(), U16FromAnsi(deep));
    EXPECT_FALSE(platform.process.ChangeCurrentDirectory(U16FromAnsi(deep + "\\无")));
    EXPECT_EQ(platform.process.CurrentDirectory(), U16FromAnsi(deep));

    ASSERT_TRUE(WriteFileBytes(base.File("file"), ""));
    EXPECT_FALSE(platform.process.DirectoryExists(U16FromAnsi(base.File("file"))));
    EXPECT_FALSE(platform.process.DirectoryExists(U16FromAnsi(base.File("none"))));
}

TEST_F(Win32PlatformTest, ChildSeesItsLongPathTitleAndArguments) {
    TemporaryFolder base;
    const std::string folder = MakeLongFolder(base);
    const std::string copy = folder + "\\热键 v1.1.测试.exe";
    const std::string report = base.File("report.txt");
    ASSERT_TRUE(CopyFileA(AnsiFromU16(platform.process.ModuleFileName().value()).c_str(), copy.c_str(), FALSE));
    ASSERT_GT(copy.size(), static_cast<std::size_t>(MAX_PATH));

    const std::string arguments = std::string(kChildReportOption) + "\"" + report + "\" \"参数 一\" x";
    const std::optional<PROCESS_INFORMATION> child =
        StartChild(copy, "\"" + copy + "\"  " + arguments);
    ASSERT_TRUE(child) << GetLastError();
    EXPECT_EQ(WaitForSingleObject(child->hProcess, 60000), WAIT_OBJECT_0);
    DWORD status = 1;
    GetExitCodeProcess(child->hProcess, &status);
    CloseHandle(child->hThread);
    CloseHandle(child->hProcess);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(ReadFileBytes(report), copy + "\n热键 v1.1.测试\n" + arguments);
}

TEST_F(Win32PlatformTest, OneCopyPerSessionIsClaimedUntilTheClaimantEnds) {
    {
        Win32Platform running;
        ASSERT_TRUE(running.oneCopy.ClaimOneCopyPerSession());
        EXPECT_TRUE(running.oneCopy.ClaimOneCopyPerSession()) << "a copy keeps its own claim";
        EXPECT_FALSE(platform.oneCopy.ClaimOneCopyPerSession());
    }
    EXPECT_TRUE(platform.oneCopy.ClaimOneCopyPerSession()) << "the claim ends with its holder";
}

TEST_F(Win32PlatformTest, ASecondStartsRequestReachesAHiddenWindowThatComesToTheFront) {
    RecordingWindow hidden(WS_OVERLAPPEDWINDOW);
    RecordingWindow other(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetForegroundWindow(other.hwnd);
    const unsigned message = platform.oneCopy.ShowRunningCopyMessage();
    ASSERT_GE(message, 0xC000u) << "a registered message";
    EXPECT_EQ(Win32Platform().oneCopy.ShowRunningCopyMessage(), message) << "every copy names the same";
    platform.oneCopy.AskRunningCopyToShow();   // returns once the windows have handled it
    const auto received = std::count_if(hidden.received.begin(), hidden.received.end(),
                                        [&](const RecordedMessage& m) { return m.message == message; });
    EXPECT_EQ(received, 1);

    // Shown too, under the other window, which lies over it.
    const POINT middle{100, 50};
    for (const int shown : {SW_HIDE, SW_MINIMIZE, SW_SHOWNA}) {
        SCOPED_TRACE(shown);
        ShowWindow(hidden.hwnd, shown);
        SetWindowPos(other.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(other.hwnd);
        if (shown == SW_SHOWNA) {
            ASSERT_EQ(WindowFromPoint(middle), other.hwnd) << "not covered";
        }
        platform.oneCopy.RestoreToFront(hidden.handle());
        EXPECT_TRUE(IsWindowVisible(hidden.hwnd));
        EXPECT_FALSE(IsIconic(hidden.hwnd));
        EXPECT_EQ(GetForegroundWindow(), hidden.hwnd);
        EXPECT_EQ(WindowFromPoint(middle), hidden.hwnd) << "not in front of the window that covered it";
    }
}

// --- hotkeys ---

TEST_F(Win32PlatformTest, CombinationHeldByAnotherWindowIsRefused) {
    for (const unsigned holderModifiers : {MOD_CONTROL, MOD_CONTROL | MOD_NOREPEAT}) {
        SCOPED_TRACE(holderModifiers);
        RecordingWindow holder, ours;
        ASSERT_TRUE(RegisterHotKey(holder.hwnd, 1, holderModifiers, VK_F9));
        EXPECT_FALSE(platform.hotKeys.RegisterGlobalHotKey(ours.handle(), 2, MOD_CONTROL | MOD_NOREPEAT, VK_F9));
        EXPECT_TRUE(platform.hotKeys.RegisterGlobalHotKey(ours.handle(), 3, MOD_CONTROL | MOD_NOREPEAT, VK_F10));
        UnregisterHotKey(holder.hwnd, 1);
        EXPECT_TRUE(platform.hotKeys.RegisterGlobalHotKey(ours.handle(), 2, MOD_CONTROL | MOD_NOREPEAT, VK_F9));
        platform.hotKeys.UnregisterGlobalHotKey(ours.handle(), 2);
        platform.hotKeys.UnregisterGlobalHotKey(ours.handle(), 3);
    }
}

// Dispatches what comes until `done` holds or the wait is over; `taken`, when given, sees
// each message as this thread takes it, before it is dispatched.
void PumpUntil(const std::function<bool()>& done, DWORD milliseconds,
               const std::function<void(const MSG&)>& taken = nullptr) {
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < milliseconds) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (taken) taken(msg);
            DispatchMessageA(&msg);
        }
    }
}

TEST_F(Win32PlatformTest, CtrlF5PressedArrivesAsOneHotKeyMessage) {
    RecordingWindow window(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(platform.hotKeys.RegisterGlobalHotKey(window.handle(), 1234, MOD_CONTROL | MOD_NOREPEAT, VK_F5));
    PressKey(VK_F5, {VK_CONTROL});
    PumpUntil([&] { return !window.received.empty(); }, 5000);
    PumpUntil([] { return false; }, 200);   // anything more would be queued by now
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].message, static_cast<UINT>(WM_HOTKEY));
    EXPECT_EQ(window.received[0].wParam, 1234u);
    EXPECT_EQ(LOWORD(window.received[0].lParam), MOD_CONTROL);
    EXPECT_EQ(HIWORD(window.received[0].lParam), VK_F5);

    platform.hotKeys.UnregisterGlobalHotKey(window.handle(), 1234);
    window.received.clear();
    PressKey(VK_F5, {VK_CONTROL});
    PumpUntil([] { return false; }, 300);
    EXPECT_TRUE(window.received.empty());
}

// What the platform says of the modifiers the moment this thread takes the key message of
// `key` (WM_KEYDOWN / WM_KEYUP, or WM_SYSKEYDOWN / WM_SYSKEYUP for Alt); nothing when none
// comes. A thread's key state is the one of the key messages it has taken. Read then, not
// later: under Wine a window given the X server's focus (a window manager may do so some
// time after the window is active) has Shift, Ctrl and Alt set to what the X server holds,
// which knows nothing of SendInput's keys.
std::optional<bool> ModifierDownWhenTaken(Win32Platform& platform, WORD key, bool up) {
    std::optional<bool> seen;
    PumpUntil([&] { return seen.has_value(); }, kPatienceMs, [&](const MSG& msg) {
        const bool keyMessage = up ? msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP
                                   : msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
        if (!seen && keyMessage && msg.wParam == key) seen = platform.keyState.AnyModifierDown();
    });
    return seen;
}

TEST_F(Win32PlatformTest, ModifierDownIsSeenWhileItIsHeld) {
    RecordingWindow window(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(BringToFront(window.hwnd)) << InputStateOf(window.hwnd);
    for (const WORD key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        SCOPED_TRACE(key);
        HoldKey(key);
        EXPECT_EQ(ModifierDownWhenTaken(platform, key, false), std::optional<bool>(true))
            << InputStateOf(window.hwnd);
        ReleaseKey(key);
        EXPECT_EQ(ModifierDownWhenTaken(platform, key, true), std::optional<bool>(false))
            << InputStateOf(window.hwnd);
    }
}

// The state of a key wherever it was pressed, also while no window of ours has the focus.
TEST_F(Win32PlatformTest, AKeyIsDownFromItsKeyDownToItsKeyUp) {
    RecordingWindow window;
    EXPECT_FALSE(platform.keyState.IsKeyDown(VK_F7));
    for (int press = 0; press < 2; ++press) {
        HoldKey(VK_F7);
        PumpUntil([&] { return platform.keyState.IsKeyDown(VK_F7); }, 3000);
        EXPECT_TRUE(platform.keyState.IsKeyDown(VK_F7));
        EXPECT_FALSE(platform.keyState.IsKeyDown(VK_F8));
        ReleaseKey(VK_F7);
        PumpUntil([&] { return !platform.keyState.IsKeyDown(VK_F7); }, 3000);
        EXPECT_FALSE(platform.keyState.IsKeyDown(VK_F7));
    }
}

// The answer is the key's state now, not whether it went down since the question before:
// a key pressed and released between two questions is up at the second.
TEST_F(Win32PlatformTest, AKeyPressedAndReleasedBetweenTwoQuestionsIsUp) {
    RecordingWindow window(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(BringToFront(window.hwnd)) << InputStateOf(window.hwnd);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        EXPECT_FALSE(platform.keyState.IsKeyDown(VK_F7)) << "down before the press";
        HoldKey(VK_F7);
        ReleaseKey(VK_F7);
        // Its key-up taken by this thread: the release has reached the window system.
        bool released = false;
        PumpUntil([&] { return released; }, kPatienceMs, [&](const MSG& msg) {
            released = released || (msg.message == WM_KEYUP && msg.wParam == VK_F7);
        });
        ASSERT_TRUE(released) << "no key-up of F7: " << InputStateOf(window.hwnd);
        EXPECT_FALSE(platform.keyState.IsKeyDown(VK_F7))
            << "pressed and released since the last question, and seen as down";
    }
}

TEST_F(Win32PlatformTest, PostedMessagesAndTimersReachTheWindow) {
    RecordingWindow window;
    platform.windows.PostWindowMessage(window.handle(), WM_APP + 7, 3, 4);
    EXPECT_TRUE(window.received.empty()) << "queued, not sent";
    PumpUntil([&] { return !window.received.empty(); }, 3000);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].message, static_cast<UINT>(WM_APP + 7));
    EXPECT_EQ(window.received[0].wParam, 3u);
    EXPECT_EQ(window.received[0].lParam, 4);

    window.received.clear();
    const auto ticks = [&] {
        return std::count_if(window.received.begin(), window.received.end(),
                             [](const RecordedMessage& m) { return m.message == WM_TIMER && m.wParam == 9; });
    };
    platform.windows.StartWindowTimer(window.handle(), 9, 20);
    PumpUntil([&] { return ticks() >= 3; }, 5000);
    EXPECT_GE(ticks(), 3);
    platform.windows.StopWindowTimer(window.handle(), 9);
    PumpUntil([] { return false; }, 100);   // a tick generated before the stop
    window.received.clear();
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(ticks(), 0) << "no tick after the stop";
}

// --- the shell ---

TEST_F(Win32PlatformTest, AFileTheShellCannotOpenGivesTheWin32ErrorThatSaysWhy) {
    TemporaryFolder folder;
    const std::string unknownKind = folder.File("数据.keyrunner-unknown");
    FILE* file = std::fopen(unknownKind.c_str(), "wb");
    ASSERT_TRUE(file);
    std::fclose(file);
    const struct {
        const char* name;
        std::string path;
        unsigned long error;
    } cases[] = {
        {"a missing file", folder.File("gone.exe"), ERROR_FILE_NOT_FOUND},
        // Wine leaves ERROR_BAD_EXE_FORMAT as the last error; its SE_ERR_NOASSOC is the reason.
        {"a file no program is associated with", unknownKind, ERROR_NO_ASSOCIATION},
        {"a path too long for the shell", folder.File(std::string(300, 'a') + ".exe"), ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform.shell.OpenWithShell(0, c.path), c.error);
    }
}

TEST_F(Win32PlatformTest, SystemErrorTextsAreTheSystemsWithoutTheirLineEnd) {
    for (const unsigned long error : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_NO_ASSOCIATION}) {
        SCOPED_TRACE(error);
        char* system = nullptr;
        ASSERT_TRUE(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<char*>(&system), 0, nullptr));
        std::string expected = system;
        LocalFree(system);
        ASSERT_GE(expected.size(), 2u);
        ASSERT_EQ(expected.substr(expected.size() - 2), "\r\n");
        expected.resize(expected.size() - 2);
        EXPECT_EQ(platform.shell.SystemErrorText(error), expected);
    }
    EXPECT_EQ(platform.shell.SystemErrorText(0x2FFFFFFF), "") << "an error the system has no text for";
}

// --- resources, registry, code page ---

// The program's texts, code page 936 whatever the system's.
TEST_F(Win32PlatformTest, StringResourcesComeWholeOnAnyCodePage) {
    EXPECT_EQ(platform.resources.LoadStringResource(IDS_PROBE_SHORT), PROBE_SHORT_TEXT);
    EXPECT_EQ(platform.resources.LoadStringResource(IDS_PROBE_LONG), PROBE_LONG_TEXT);
    EXPECT_EQ(platform.resources.LoadStringResource(4711), "");
    EXPECT_EQ(platform.resources.LoadIconResource(4711), 0u);
}

TEST_F(Win32PlatformTest, EitherRootsKeyTakesTheStringWithItsTerminator) {
    const struct {
        RegistryRoot root;
        HKEY hkey;
    } roots[] = {{RegistryRoot::LocalMachine, HKEY_LOCAL_MACHINE},
                 {RegistryRoot::CurrentUser, HKEY_CURRENT_USER}};
    const std::string subKey = "SOFTWARE\\KeyrunnerWineTest";
    // UTF-16 in, UTF-16 out: characters code page 936 has and has not.
    const std::u16string data = std::u16string(u"C:\\工具\\한글😀\\Keyrunner.exe") + u'\0';
    for (const auto& r : roots) {
        SCOPED_TRACE(r.root == RegistryRoot::LocalMachine ? "HKLM" : "HKCU");
        RegistryKey key = 0;
        ASSERT_EQ(platform.registry.CreateRegistryKey(r.root, subKey, key), ERROR_SUCCESS);
        EXPECT_EQ(platform.registry.SetStringValue(key, "Keyrunner", data), ERROR_SUCCESS);
        platform.registry.CloseRegistryKey(key);

        HKEY opened = nullptr;
        ASSERT_EQ(RegOpenKeyExA(r.hkey, subKey.c_str(), 0, KEY_READ, &opened), ERROR_SUCCESS);
        wchar_t stored[64] = {};
        DWORD type = 0, size = sizeof stored;
        EXPECT_EQ(RegQueryValueExW(opened, L"Keyrunner", nullptr, &type,
                                   reinterpret_cast<BYTE*>(stored), &size),
                  ERROR_SUCCESS);
        RegCloseKey(opened);
        RegDeleteKeyA(r.hkey, subKey.c_str());
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(U16(std::wstring(stored, size / sizeof(wchar_t))), data);
    }
}

// The prefixes here are 32-bit, as 32-bit Windows: one view, which both views name.
TEST_F(Win32PlatformTest, AValueIsDeletedInEitherViewAndAMissingOneIsNotFound) {
    EXPECT_FALSE(platform.registry.Is32BitProgramOn64BitWindows());
    const std::string subKey = "SOFTWARE\\KeyrunnerWineTest";
    for (RegistryView view : {RegistryView::Program, RegistryView::Native64}) {
        SCOPED_TRACE(view == RegistryView::Program ? "program's view" : "64-bit view");
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, subKey.c_str(), &key), ERROR_SUCCESS);
        const BYTE off[12] = {3};
        RegSetValueExA(key, "Keyrunner", 0, REG_BINARY, off, sizeof off);
        RegSetValueExA(key, "Other", 0, REG_BINARY, off, sizeof off);
        EXPECT_EQ(platform.registry.DeleteRegistryValue(RegistryRoot::CurrentUser, subKey, view, "Keyrunner"),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegQueryValueExA(key, "Keyrunner", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(RegQueryValueExA(key, "Other", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
        EXPECT_EQ(platform.registry.DeleteRegistryValue(RegistryRoot::CurrentUser, subKey, view, "Keyrunner"),
                  ERROR_FILE_NOT_FOUND);
        RegCloseKey(key);
        RegDeleteKeyA(HKEY_CURRENT_USER, subKey.c_str());
        EXPECT_EQ(platform.registry.DeleteRegistryValue(RegistryRoot::CurrentUser, subKey, view, "Keyrunner"),
                  ERROR_FILE_NOT_FOUND)
            << "a missing key";
    }
}

TEST_F(Win32PlatformTest, CodePageConversionIsThatOfTheSystem) {
    ASSERT_EQ(GetACP(), 936u);
    EXPECT_EQ(platform.codePage.AnsiFromUtf16(u"个人系统热键设置 v1.1"), "个人系统热键设置 v1.1");
    EXPECT_EQ(platform.codePage.Utf16FromAnsi("个人系统热键设置 v1.1"), u"个人系统热键设置 v1.1");
    EXPECT_EQ(platform.codePage.AnsiFromUtf16(u""), "");
    EXPECT_EQ(platform.codePage.Utf16FromAnsi(""), u"");
}

}  // namespace
