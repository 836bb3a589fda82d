// Every text of the window reads as written on a system of any ANSI code page: read back
// in UTF-16 (GetWindowTextW, the list box's and the tray's Unicode texts) and held against
// the intended characters. tests/wine/run_at_code_page.sh runs these at 936, 950, 1252 and
// 65001 with --expect-code-page; the paths are ASCII, which every code page holds.
#include "platform/win32/WindowsApi.h"

#include "ExpectedCodePage.h"
#include "KeySetFiles.h"
#include "KeyrunnerFixture.h"
#include "MessageBoxes.h"
#include "OtherProgram.h"
#include "Registry.h"
#include "TrayArea.h"
#include "UserActions.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WideText.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/resource.h"

namespace e2e {
namespace {

// Wide literals reach the comparisons without passing through the system's code page. This one is
// the main window's text and also the caption of the boxes that ask no question; the questions
// carry kConfirm.
const std::wstring kTitle = L"Keyrunner";
const std::wstring kConfirm = L"请确认！";
const std::wstring kAuthorLine = L"作者：Keyrunner 开发组\n版权所有 (C) 2026";
constexpr const char* kKeptOutsideChange =
    "KeySet.ini在程序运行期间被其他程序修改过，修改后的内容已另存为KeySet.ini.bak。";

// One control as compared: the equality lets a whole window be held against a list, so a missing,
// extra or reordered control fails as a wrong text does.
struct ShownControl {
    std::string kind;
    std::wstring text;
    bool operator==(const ShownControl&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and prints the values of a
// failed comparison with it, instead of their raw bytes.
void PrintTo(const ShownControl& control, std::ostream* out) {
    *out << control.kind << " \"" << AnsiFromWide(control.text) << "\"";
}

// The dialog's controls in template order, their class and text; pictures left out.
std::vector<ShownControl> ControlsOf(HWND dialog) {
    std::vector<ShownControl> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The low style bits mean something different in each window class: SS_ICON is 3, and so
        // is BS_AUTOCHECKBOX. The class is therefore checked as well before a control is left out
        // as a picture.
        const bool picture = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (picture && ClassNameOf(child) == "Static") continue;
        controls.push_back({ClassNameOf(child), WindowTextW(child)});
    }
    return controls;
}

struct ShownBox {
    std::wstring text;
    std::wstring caption;
    bool operator==(const ShownBox&) const = default;
};

void PrintTo(const ShownBox& box, std::ostream* out) {
    *out << "\"" << LiteralFormOf(box.text) << "\" captioned \"" << LiteralFormOf(box.caption) << "\"";
}

// Reads the box's text from its Static child. An icon in the box is a Static too, but one without
// text, so the length check keeps it from overwriting the message.
ShownBox ShownBoxOf(const MessageBoxWindow& box) {
    ShownBox shown{L"", WindowTextW(box.window)};
    for (HWND child : ChildWindowsOf(box.window)) {
        if (ClassNameOf(child) == "Static" && GetWindowTextLengthW(child) > 0) shown.text = WindowTextW(child);
    }
    return shown;
}

// What FormatMessageW gives for the error, without its line end.
std::wstring SystemTextW(DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the function stores a pointer to memory of its own, hence the cast of
    // &text and the LocalFree below. IGNORE_INSERTS leaves marks such as %1 as they are, since no
    // arguments are passed for them. On failure text stays null and the result is an empty string.
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? text : L"";
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n')) message.pop_back();
    return message;
}

std::vector<std::wstring> ListLinesW(const MainWindow& window) {
    return WideListBoxLines(window.Control(IDC_LIST_KEYS));
}

class TextsOnAnyCodePageTest : public KeyrunnerTest {
protected:
    // Presses the button, reads the box with `text` and answers it.
    ShownBox PressAndRead(const RunningKeyrunner& keyrunner, int buttonId, const std::string& text,
                          int answer = IDOK) {
        const auto box = PressAndWaitForBox(keyrunner.process.id(), keyrunner.window, buttonId, text);
        if (!box) {
            // An ASSERT cannot stand in a function that returns a value, so the failure is
            // recorded and an empty box returned. The caller goes on, and its comparison shows
            // which box was missing.
            ADD_FAILURE() << "no box \"" << text << "\"";
            return {};
        }
        // Read before the answer, which closes the box and takes its texts with it.
        const ShownBox shown = ShownBoxOf(*box);
        EXPECT_TRUE(AnswerAndWait(*box, answer));
        return shown;
    }
};

// Guards the meaning of the other tests: without it a run on a different code page than the one
// asked for could pass unnoticed.
TEST_F(TextsOnAnyCodePageTest, RunsOnTheCodePageAskedFor) { EXPECT_EQ(GetACP(), ExpectedCodePage()); }

TEST_F(TextsOnAnyCodePageTest, TheMainWindowTheAboutBoxAndTheTrayTip) {
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    EXPECT_EQ(WindowTextW(keyrunner.window.handle()), kTitle);
    EXPECT_EQ(ControlsOf(keyrunner.window.handle()),
              (std::vector<ShownControl>{
                  {"ListBox", L""},
                  {"Button", L"选择启动程序"},
                  {"Button", L"添加"},
                  {"Button", L"隐藏"},
                  {"Button", L"退出"},
                  {"Edit", L""},
                  {"Static", L"首先选择组合键需要启动的程序，然后将焦点移至第二个输入框，按下你想设置的组合键点击添加即可。"},
                  {"Edit", L""},
                  {"Static", L"BackSpace清空"},
                  {"Button", L"保存"},
                  {"Static", kAuthorLine},
                  {"Button", L"设置成开机启动"},
              }));
    EXPECT_EQ(NewestTrayIconTip(), std::optional<std::wstring>(L"个人系统热键设置 v1.1"));

    keyrunner.window.SystemCommand(IDM_ABOUTBOX);
    const HWND about = WaitForAboutBox(keyrunner.process.id());
    ASSERT_TRUE(about) << "no about box captioned 关于 Keyrunner";
    EXPECT_EQ(ControlsOf(about), (std::vector<ShownControl>{{"Static", L"Keyrunner 1.0 版"},
                                                            {"Static", kAuthorLine},
                                                            {"Button", L"确定"}}));
    // Posted, so the call returns without waiting for the click to be handled; the wait below then
    // tells when the box is gone.
    PostMessageW(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
}

TEST_F(TextsOnAnyCodePageTest, TheBoxesOfEntryEditingAndTheListLine) {
    // Taken before Keyrunner starts, so that adding F6 further down brings the box of a refused
    // hotkey.
    HeldByTheTest heldF6(VK_F6);
    ASSERT_TRUE(heldF6);
    const std::string marker = InstallMarker("marker.exe");
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();

    // The boxes are gathered in the order they appear and compared at the end in one go, so the
    // pushes below must keep the order of the expected list.
    std::vector<ShownBox> shown;
    // The same button gives four different boxes as the entry fills up: no program chosen, a
    // program but no key, a key that is held elsewhere, and at last a free key. Each step relies
    // on what the one before left in the window.
    shown.push_back(PressAndRead(keyrunner, IDC_BTN_ADD, "请选择快捷键需要启动的程序！"));
    ASSERT_TRUE(ChooseProgram(id, keyrunner.window, marker));
    shown.push_back(PressAndRead(keyrunner, IDC_BTN_ADD, "请输入启动程序的快捷键！"));
    ASSERT_TRUE(PressKeyInKeyBox(keyrunner.window, VK_F6, "F6"));
    shown.push_back(PressAndRead(keyrunner, IDC_BTN_ADD, "对不起，热键设置错误，可能重复了，请重新设置！"));
    ASSERT_TRUE(PressKeyInKeyBox(keyrunner.window, VK_F5, "F5"));
    shown.push_back(PressAndRead(keyrunner, IDC_BTN_ADD, "热键设置成功！"));
    EXPECT_EQ(ListLinesW(keyrunner.window), std::vector<std::wstring>{L"文件：marker.exe   热键：F5"});
    shown.push_back(PressAndRead(keyrunner, IDC_BTN_SAVE, "热键保存成功，下次启动将自动注册保存的热键！"));
    // Changed by hand meanwhile: the save after says where the change was kept.
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), OneBindingKeySet("F9", marker, "marker.exe")));
    // This save shows two boxes, the usual one and then the one about the kept change. The first
    // is only answered here, not gathered, because its text is already in the list from the save
    // before.
    PressAndRead(keyrunner, IDC_BTN_SAVE, "热键保存成功，下次启动将自动注册保存的热键！");
    const auto kept = WaitForMessageBox(id, kKeptOutsideChange);
    ASSERT_TRUE(kept) << "no box of the change kept in KeySet.ini.bak";
    shown.push_back(ShownBoxOf(*kept));
    ASSERT_TRUE(AnswerAndWait(*kept, IDOK));
    // A read-only file makes the next save fail; the attribute is lifted again right after that
    // box.
    ASSERT_TRUE(SetFileAttributesA(KeySetPath().c_str(), FILE_ATTRIBUTE_READONLY));
    shown.push_back(PressAndRead(keyrunner, IDC_BTN_SAVE, "热键保存失败，请检查KeySet.ini是否可写！"));
    ASSERT_TRUE(SetFileAttributesA(KeySetPath().c_str(), FILE_ATTRIBUTE_NORMAL));
    // Answered with No, because the program must keep running for the question about deletion
    // below.
    shown.push_back(PressAndRead(keyrunner, IDC_BTN_EXIT, "确定退出吗?", IDNO));

    ASSERT_TRUE(keyrunner.window.DoubleClickListLine(0));
    const auto question = WaitForMessageBox(id, "确定删除吗?");
    ASSERT_TRUE(question) << "no question after a double-click on the line";
    shown.push_back(ShownBoxOf(*question));
    ASSERT_TRUE(AnswerAndWait(*question, IDNO));

    EXPECT_EQ(shown, (std::vector<ShownBox>{
                         {L"请选择快捷键需要启动的程序！", kTitle},
                         {L"请输入启动程序的快捷键！", kTitle},
                         {L"对不起，热键设置错误，可能重复了，请重新设置！", kTitle},
                         {L"热键设置成功！", kTitle},
                         {L"热键保存成功，下次启动将自动注册保存的热键！", kTitle},
                         {L"KeySet.ini在程序运行期间被其他程序修改过，修改后的内容已另存为KeySet.ini.bak。", kTitle},
                         {L"热键保存失败，请检查KeySet.ini是否可写！", kTitle},
                         {L"确定退出吗?", kConfirm},
                         {L"确定删除吗?", kConfirm},
                     }));
}

TEST_F(TextsOnAnyCodePageTest, TheBoxesOfTheLogonEntry) {
    // Entries left from before are removed first, so the success box below belongs to an entry
    // newly made; the call at the end removes that entry again.
    DeleteLogonEntries();
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    EXPECT_EQ(PressAndRead(keyrunner, IDC_BTN_AUTORUN, "恭喜你,添加成功"),
              (ShownBox{L"恭喜你,添加成功", kTitle}));
    {
        // Writes are refused under both the machine's and the user's Run key, so the program has
        // neither place for its entry and must report the failure. The block ends both objects
        // before the clean-up deletes entries under these keys.
        KeyRefusingWrites machine(HKEY_LOCAL_MACHINE, kRunKey);
        KeyRefusingWrites user(HKEY_CURRENT_USER, kRunKey);
        ASSERT_TRUE(machine);
        ASSERT_TRUE(user);
        EXPECT_EQ(PressAndRead(keyrunner, IDC_BTN_AUTORUN, "添加失败，可能是权限问题！"),
                  (ShownBox{L"添加失败，可能是权限问题！", kTitle}));
    }
    DeleteLogonEntries();
}

TEST_F(TextsOnAnyCodePageTest, TheLoadReportAndAFileThatCannotBeOpened) {
    HeldByTheTest heldF6(VK_F6);
    ASSERT_TRUE(heldF6);
    // This file is never created. Both bindings name it, and loading them is still expected to
    // succeed but for the key: the report lists F6 alone, as held elsewhere, and both lines appear
    // in the list.
    const std::string gone = m_directory.File("gone.exe");
    ASSERT_TRUE(WriteFileBytes(KeySetPath(), KeySetOf({{"F5", gone, "gone.exe"},
                                                       {"F6", gone, "gone.exe"}})));
    RunningKeyrunner& keyrunner = StartKeyrunner();
    ASSERT_TRUE(keyrunner.window) << "no main window";
    const DWORD id = keyrunner.process.id();
    const auto report = WaitForMessageBox(id, "以下热键未能注册：\nCtrl+F6（已被其他程序占用）");
    ASSERT_TRUE(report) << "no report of the key held elsewhere";
    EXPECT_EQ(ShownBoxOf(*report), (ShownBox{L"以下热键未能注册：\nCtrl+F6（已被其他程序占用）", kTitle}));
    ASSERT_TRUE(AnswerAndWait(*report, IDOK));
    EXPECT_EQ(ListLinesW(keyrunner.window),
              (std::vector<std::wstring>{L"文件：gone.exe   热键：F5", L"文件：gone.exe   热键：F6"}));

    // Another program takes the foreground, so the key press reaches Keyrunner as a hotkey and not
    // as input to its window.
    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F5, {VK_CONTROL});
    // The reason comes from the system in its own language, so the expected text is put together
    // at run time instead of being written out here.
    const std::wstring cannotOpen = L"无法打开：" + WideFromAnsi(gone) + L"\n" + SystemTextW(ERROR_FILE_NOT_FOUND);
    // The search takes a narrow string, so the wide text goes in as its literal form; the
    // comparison after it is made on the UTF-16 text itself.
    const auto box = WaitForMessageBox(id, LiteralFormOf(cannotOpen));
    ASSERT_TRUE(box) << "no box for the missing file";
    EXPECT_EQ(ShownBoxOf(*box), (ShownBox{cannotOpen, kTitle}));
    ASSERT_TRUE(AnswerAndWait(*box, IDOK));
}

// The file a save writes on this system holds the labels in code page 936 as on any other,
// and loads there with its line shown right; its hotkey opens the file.
TEST_F(TextsOnAnyCodePageTest, ABindingAddedAndSavedLoadsAtTheNextStartAndOpensItsFile) {
    const std::string marker = InstallMarker("marker.exe");
    {
        RunningKeyrunner& keyrunner = StartKeyrunner();
        ASSERT_TRUE(keyrunner.window) << "no main window";
        const DWORD id = keyrunner.process.id();
        ASSERT_TRUE(AddBinding(id, keyrunner.window, marker, VK_F8, "F8"));
        PressAndRead(keyrunner, IDC_BTN_SAVE, "热键保存成功，下次启动将自动注册保存的热键！");
        keyrunner.window.SystemCommand(SC_CLOSE);
        // The first copy must have ended before the second start, since a start beside a running
        // copy only brings that copy's window forward and loads nothing.
        ASSERT_TRUE(keyrunner.process.WaitForExit());
    }
    // Compared byte for byte, so a label written in the system's code page instead of 936 would
    // show here, before the file is loaded again.
    EXPECT_EQ(ReadFileBytes(KeySetPath()), OneBindingKeySet("F8", marker, "marker.exe"));

    RunningKeyrunner& again = StartKeyrunner();
    ASSERT_TRUE(again.window) << "no main window at the second start";
    EXPECT_EQ(ListLinesW(again.window), std::vector<std::wstring>{L"文件：marker.exe   热键：F8"});
    OtherProgram other;
    ASSERT_TRUE(other.Activate());
    PressKey(VK_F8, {VK_CONTROL});
    // The marker program's run is the proof that the path survived saving and loading, not just
    // the text of the line.
    EXPECT_TRUE(WaitForRuns(marker, 1)) << "Ctrl+F8 did not open " << marker;
}

}  // namespace
}  // namespace e2e
