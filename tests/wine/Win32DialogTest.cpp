// The modal runner and the controls on a real dialog made from the tests' template.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/Dialog.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"
#include "tests/wine/RecordingWindow.h"
#include "tests/wine/Win32PlatformTestResources.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WideText.h"
#include "tests/wine/support/WindowQuery.h"

namespace {

// Runs real modal dialogs, made from a resource template, through the platform's modal runner and
// checks from inside the run what windows, controls and menus do. A test fills the function
// members of a ProbeDialog and then calls DoModal or RunModal, which blocks until the run ends, so
// checks on the live dialog sit in onInit or onMessage. Work that needs the running message loop
// is started by posting WM_APP from onInit. A queued message passes PreTranslateMessage first and
// reaches OnWndMsg only if it was not swallowed there. Variables captured by reference carry what
// was seen out to the checks after the run.
class TestApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    bool InitInstance() override { return false; }
};

// A dialog on the test template whose reactions each test writes.
class ProbeDialog : public CDialog {
public:
    explicit ProbeDialog(CWinApp& app, CDialog* parent = nullptr, int templateId = IDD_PROBE)
        : CDialog(app, templateId, parent) {}

    HWND hwnd() const { return reinterpret_cast<HWND>(GetSafeHwnd()); }
    // Queues the message and returns at once. Posted from onInit, it is handled only after
    // OnInitDialog has returned and the modal loop has taken it, which is what tests of the
    // running dialog rely on.
    void Post(UINT message) { PostMessageA(hwnd(), message, 0, 0); }

    // DoDataExchange moves this between the member and the edit box: into the box at the start,
    // and back into the member when the dialog ends with OK. The value here is therefore what an
    // untouched or cancelled dialog still holds.
    std::string m_strText = "初始";
    std::function<void(ProbeDialog&)> onInit;
    // Messages of the test's choosing; true when handled, with the result set.
    std::function<bool(ProbeDialog&, UINT, std::intptr_t&)> onMessage;
    // Returning true keeps the message from being dispatched. Left empty, nothing is swallowed,
    // since the caller tests the function before using it.
    std::function<bool(const QueuedMessage&)> swallow;
    std::vector<UINT> preTranslated;   // WM_APP and up, as the loop offered them
    std::vector<UINT> handled;         // WM_APP and up, as they reached the map

    // The message is recorded before swallow is asked, so a swallowed one appears in preTranslated
    // but not in handled. Numbers below WM_APP are left out because the system's own messages
    // would make the exact lists in the tests unpredictable.
    bool PreTranslateMessage(const QueuedMessage& message) override {
        if (message.message >= WM_APP) preTranslated.push_back(message.message);
        if (swallow && swallow(message)) return true;
        return CDialog::PreTranslateMessage(message);
    }

protected:
    bool OnInitDialog() override {
        // The base goes first because it fills the edit box from m_strText. With the order turned
        // round, a text that onInit puts into the box would be overwritten before the test could
        // use it.
        CDialog::OnInitDialog();
        if (onInit) onInit(*this);
        return true;
    }
    void DoDataExchange(CDataExchange& exchange) override {
        DDX_Text(exchange, IDC_PROBE_EDIT, m_strText);
    }
    // Records the message even when no handler is set or the handler declines it. False leaves the
    // message to the default processing. onMessage is also offered messages below WM_APP, so a
    // handler must pick out its own numbers and return false for the rest.
    bool OnWndMsg(unsigned message, std::uintptr_t, std::intptr_t, std::intptr_t& result) override {
        if (message >= WM_APP) handled.push_back(message);
        return onMessage && onMessage(*this, message, result);
    }
};

class Win32DialogTest : public testing::Test {
protected:
    // Must stay declared before app, which is constructed from it: members are built in this order
    // and destroyed in reverse. GoogleTest makes a new fixture for each test, so no test inherits
    // a platform from the one before.
    Win32Platform platform;
    TestApp app{platform};
};

TEST_F(Win32DialogTest, AttachesTheWindowBeforeOnInitDialogAndReturnsTheEndResult) {
    ProbeDialog dialog(app);
    HWND seen = nullptr;
    std::string shown;
    dialog.onInit = [&](ProbeDialog& d) {
        seen = d.hwnd();
        shown = platform.controls.ControlText(d.GetSafeHwnd(), IDC_PROBE_EDIT);
        // Ends the run while the dialog is still being initialised. The result 42 has to survive
        // until DoModal returns, because nothing is posted here that could end the run later.
        d.EndDialog(42);
    };
    EXPECT_EQ(dialog.DoModal(), 42);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(shown, "初始");   // the base OnInitDialog filled the box through the window
    // The handle was saved during the run because the dialog gives 0 for its own once it is over.
    // Only the saved copy can show that the window itself is gone.
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(dialog.GetSafeHwnd(), 0u);
}

TEST_F(Win32DialogTest, TemplateThatIsMissingGivesMinusOneAndLeavesTheOwnerEnabled) {
    RecordingWindow owner;
    ProbeDialog dialog(app);
    // RunModal is given the template id and the owner directly. When no window can be made there
    // is no run to end, so an owner left disabled by this call would stay unusable.
    EXPECT_EQ(platform.modalRuns.RunModal(dialog, 12345, owner.handle()), -1);
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd));
}

TEST_F(Win32DialogTest, OwnerIsDisabledWhileTheDialogRunsAndGetsItsStateBack) {
    // The second round matters as much as the first: a runner that simply enabled the owner at the
    // end would pass with true but wrongly wake an owner that was disabled before.
    for (const bool enabledBefore : {true, false}) {
        SCOPED_TRACE(enabledBefore ? "owner enabled" : "owner already disabled");
        RecordingWindow owner;
        EnableWindow(owner.hwnd, enabledBefore);
        ProbeDialog dialog(app);
        // Both start as the opposite of what is expected, so the test fails if the handler never
        // runs.
        bool ownerEnabled = true, visible = false;
        HWND ownerOfDialog = nullptr;
        dialog.onInit = [](ProbeDialog& d) { d.Post(WM_APP); };
        dialog.onMessage = [&](ProbeDialog& d, UINT message, std::intptr_t&) {
            if (message != WM_APP) return false;
            ownerEnabled = IsWindowEnabled(owner.hwnd);
            ownerOfDialog = GetWindow(d.hwnd(), GW_OWNER);
            visible = IsWindowVisible(d.hwnd());
            d.EndDialog(7);
            return true;
        };
        EXPECT_EQ(platform.modalRuns.RunModal(dialog, IDD_PROBE, owner.handle()), 7);
        EXPECT_FALSE(ownerEnabled);
        EXPECT_EQ(ownerOfDialog, owner.hwnd);
        EXPECT_TRUE(visible);   // the template has no WS_VISIBLE: the runner shows it
        // IsWindowEnabled gives a BOOL, whose true value need not be 1; comparing with FALSE makes
        // it a bool that can be set against enabledBefore.
        EXPECT_EQ(IsWindowEnabled(owner.hwnd) != FALSE, enabledBefore);
    }
}

TEST_F(Win32DialogTest, RunsNestInsideAHandlerAndEndOneByOne) {
    ProbeDialog outer(app);
    ProbeDialog inner(app, &outer);   // owned by the outer window
    bool outerEnabledDuringInner = true, outerEnabledAfterInner = false;
    int innerResult = 0;
    HWND outerWindow = nullptr, innerWindow = nullptr;
    outer.onInit = [&](ProbeDialog& d) {
        outerWindow = d.hwnd();
        d.Post(WM_APP);
    };
    outer.onMessage = [&](ProbeDialog& d, UINT message, std::intptr_t&) {
        if (message == WM_APP) {
            // Blocks inside the outer handler while a second loop runs. The inner WM_APP ends that
            // loop with 5, control comes back here, and the WM_APP + 1 posted below is then taken
            // by the outer loop, which ends with 6.
            innerResult = inner.DoModal();
            outerEnabledAfterInner = IsWindowEnabled(d.hwnd());
            d.Post(WM_APP + 1);   // the outer run goes on after the inner one
            return true;
        }
        if (message == WM_APP + 1) {
            d.EndDialog(6);
            return true;
        }
        return false;
    };
    inner.onInit = [&](ProbeDialog& d) {
        innerWindow = d.hwnd();
        d.Post(WM_APP);
    };
    inner.onMessage = [&](ProbeDialog& d, UINT message, std::intptr_t&) {
        if (message != WM_APP) return false;
        outerEnabledDuringInner = IsWindowEnabled(outerWindow);
        d.EndDialog(5);
        return true;
    };
    EXPECT_EQ(outer.DoModal(), 6);
    EXPECT_EQ(innerResult, 5);
    EXPECT_FALSE(outerEnabledDuringInner);
    EXPECT_TRUE(outerEnabledAfterInner);
    EXPECT_FALSE(IsWindow(innerWindow));
    EXPECT_FALSE(IsWindow(outerWindow));
}

TEST_F(Win32DialogTest, DialogKeysAndCloseRequestsEndTheRun) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        // Keys are posted to the edit box, as for a real key press with the focus there; the close
        // requests and the command go to the dialog itself.
        bool toEditBox;
        int result;
        const char* member;   // m_strText after the end: OK transfers the box, Cancel not
    };
    const Case cases[] = {
        {"Escape in the edit box", WM_KEYDOWN, VK_ESCAPE, true, IDCANCEL, "初始"},
        {"Enter in the edit box presses the default button", WM_KEYDOWN, VK_RETURN, true, IDOK, "改过"},
        {"close box", WM_CLOSE, 0, false, IDCANCEL, "初始"},
        {"Close of the system menu", WM_SYSCOMMAND, SC_CLOSE, false, IDCANCEL, "初始"},
        {"OK command", WM_COMMAND, IDOK, false, IDOK, "改过"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeDialog dialog(app);
        dialog.onInit = [&](ProbeDialog& d) {
            // Changes the box but not the member, so the two now differ. Afterwards m_strText
            // tells whether the end transferred the box: 改过 after OK, 初始 after Cancel.
            SetDlgItemTextA(d.hwnd(), IDC_PROBE_EDIT, "改过");
            HWND edit = GetDlgItem(d.hwnd(), IDC_PROBE_EDIT);
            SetFocus(edit);
            // Posted rather than sent, because dialog keys are recognised on messages taken from
            // the queue; a sent key would go straight to the edit box's own procedure.
            PostMessageA(c.toEditBox ? edit : d.hwnd(), c.message, c.wParam, 0);
        };
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_strText, c.member);
    }
}

TEST_F(Win32DialogTest, PreTranslateMessageSeesEveryQueuedMessageBeforeDispatch) {
    RecordingWindow other;
    ProbeDialog dialog(app);
    dialog.onInit = [&](ProbeDialog& d) {
        d.Post(WM_APP + 2);
        PostMessageA(other.hwnd, WM_APP + 3, 0, 0);
        d.Post(WM_APP + 4);
    };
    // Of the three posted messages, the first is stopped here, the second goes to the other
    // window, and the third reaches the dialog and ends the run.
    dialog.swallow = [](const QueuedMessage& message) { return message.message == WM_APP + 2; };
    dialog.onMessage = [](ProbeDialog& d, UINT message, std::intptr_t&) {
        if (message == WM_APP + 4) d.EndDialog(1);
        return message >= WM_APP;
    };
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.preTranslated, (std::vector<UINT>{WM_APP + 2, WM_APP + 3, WM_APP + 4}));
    EXPECT_EQ(dialog.handled, (std::vector<UINT>{WM_APP + 4}));   // the swallowed one never came
    ASSERT_EQ(other.received.size(), 1u);   // another window's message is still dispatched
    EXPECT_EQ(other.received[0].message, static_cast<UINT>(WM_APP + 3));
}

TEST_F(Win32DialogTest, QuitEndsTheNestedAndTheOuterRunAndStaysQueued) {
    ProbeDialog outer(app);
    ProbeDialog inner(app, &outer);
    int innerResult = 0;
    outer.onInit = [](ProbeDialog& d) { d.Post(WM_APP); };
    outer.onMessage = [&](ProbeDialog&, UINT message, std::intptr_t&) {
        if (message != WM_APP) return false;
        innerResult = inner.DoModal();
        return true;
    };
    // No handler calls EndDialog, so the quit alone must end both runs. The inner loop has to
    // leave it for the outer one; if it kept the quit to itself, the outer run would wait forever.
    inner.onInit = [](ProbeDialog&) { PostQuitMessage(3); };
    EXPECT_EQ(outer.DoModal(), -1);
    EXPECT_EQ(innerResult, -1);
    MSG quit{};
    // Taking the quit out also cleans the thread's queue: left there, it would end the next dialog
    // run on this thread. Its wParam is the exit code given to PostQuitMessage.
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 3u);
}

TEST_F(Win32DialogTest, AnswersReachTheSenderAsADialogProcedureMustGiveThem) {
    ProbeDialog dialog(app);
    // A dialog procedure normally returns only whether it handled a message and leaves the answer
    // in DWLP_MSGRESULT. A few messages, WM_QUERYDRAGICON among them, expect the answer as the
    // return value itself, so both ways are tried.
    LRESULT dragIcon = 0, own = 0, caption = 0;
    char text[32] = {};
    dialog.onInit = [](ProbeDialog& d) { d.Post(WM_APP); };
    dialog.onMessage = [&](ProbeDialog& d, UINT message, std::intptr_t& result) {
        switch (message) {
        case WM_QUERYDRAGICON: result = 0x5A5A; return true;   // returned directly
        case WM_APP + 5: result = 77; return true;             // through DWLP_MSGRESULT
        case WM_APP:
            // A message sent to a window of the same thread is handled before SendMessageA
            // returns, so this handler is entered again, inside the WM_APP case, for each of the
            // first two sends.
            dragIcon = SendMessageA(d.hwnd(), WM_QUERYDRAGICON, 0, 0);
            own = SendMessageA(d.hwnd(), WM_APP + 5, 0, 0);
            caption = SendMessageA(d.hwnd(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
            d.EndDialog(1);
            return true;
        default: return false;
        }
    };
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dragIcon, 0x5A5A);
    EXPECT_EQ(own, 77);
    EXPECT_GT(caption, 0);   // not handled: the default processing answered
    EXPECT_STREQ(text, PROBE_CAPTION);
}

TEST_F(Win32DialogTest, WindowDestroyedUnderTheRunEndsIt) {
    ProbeDialog dialog(app);
    dialog.onInit = [](ProbeDialog& d) { d.Post(WM_APP); };
    dialog.onMessage = [](ProbeDialog& d, UINT message, std::intptr_t&) {
        // The window goes without any EndDialog. The run must notice that and give IDABORT rather
        // than wait for messages to a window that no longer exists.
        if (message == WM_APP) DestroyWindow(d.hwnd());
        return message == WM_APP;
    };
    EXPECT_EQ(dialog.DoModal(), IDABORT);
}

TEST_F(Win32DialogTest, EndOfAWindowThatIsNotRunningChangesNoRun) {
    RecordingWindow other;
    ProbeDialog dialog(app);
    dialog.onInit = [&](ProbeDialog& d) {
        // A runner that ended its innermost run whatever handle it was given would make DoModal
        // return 9 here; the expected 1 comes from the later EndDialog.
        platform.modalRuns.EndModal(other.handle(), 9);
        d.Post(WM_APP);
    };
    dialog.onMessage = [](ProbeDialog& d, UINT message, std::intptr_t&) {
        if (message == WM_APP) d.EndDialog(1);
        return message == WM_APP;
    };
    EXPECT_EQ(dialog.DoModal(), 1);
}

TEST_F(Win32DialogTest, ControlsOfTheRunningDialog) {
    RecordingWindow elsewhere(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ProbeDialog dialog(app);
    std::string longText;
    // Together with the last character this makes 2001 characters of several bytes each, so a read
    // through a small fixed buffer would come back cut.
    for (int i = 0; i < 2000; ++i) longText += "热";
    longText += "尾";
    dialog.onInit = [](ProbeDialog& d) { d.Post(WM_APP); };
    dialog.onMessage = [&](ProbeDialog& d, UINT message, std::intptr_t&) {
        if (message != WM_APP) return false;
        const WindowHandle w = d.GetSafeHwnd();

        platform.controls.SetControlText(w, IDC_PROBE_EDIT, longText);
        EXPECT_EQ(platform.controls.ControlText(w, IDC_PROBE_EDIT), longText);
        platform.controls.SetControlText(w, IDC_PROBE_EDIT, "");
        EXPECT_EQ(platform.controls.ControlText(w, IDC_PROBE_EDIT), "");
        EXPECT_EQ(platform.controls.ControlText(w, 4711), "");

        // The list keeps the order of adding.
        EXPECT_EQ(platform.controls.ListBoxAddString(w, IDC_PROBE_LIST, "乙"), 0);
        EXPECT_EQ(platform.controls.ListBoxAddString(w, IDC_PROBE_LIST, "甲"), 1);
        EXPECT_EQ(platform.controls.ListBoxAddString(w, IDC_PROBE_LIST, "丙"), 2);
        EXPECT_EQ(platform.controls.ListBoxCurSel(w, IDC_PROBE_LIST), win::kLbErr);
        SendDlgItemMessageA(d.hwnd(), IDC_PROBE_LIST, LB_SETCURSEL, 1, 0);
        EXPECT_EQ(platform.controls.ListBoxCurSel(w, IDC_PROBE_LIST), 1);
        // The lines behind the deleted one move up: 甲 goes from index 1 to 0 and two lines remain.
        platform.controls.ListBoxDeleteString(w, IDC_PROBE_LIST, 0);
        EXPECT_EQ(SendDlgItemMessageA(d.hwnd(), IDC_PROBE_LIST, LB_GETCOUNT, 0, 0), 2);
        // LB_GETTEXT takes no buffer size, so the buffer must hold the whole line and its
        // terminator; one character fits easily.
        char first[8] = {};
        SendDlgItemMessageA(d.hwnd(), IDC_PROBE_LIST, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
        EXPECT_STREQ(first, "甲");

        SetFocus(GetDlgItem(d.hwnd(), IDC_PROBE_LIST));
        EXPECT_EQ(platform.controls.FocusControlId(w), std::optional<int>(IDC_PROBE_LIST));
        SetFocus(GetDlgItem(d.hwnd(), IDC_PROBE_EDIT));
        EXPECT_EQ(platform.controls.FocusControlId(w), std::optional<int>(IDC_PROBE_EDIT));
        SetFocus(elsewhere.hwnd);
        // Confirms that the focus really moved. Without this, the empty answer below could come
        // from a SetFocus that failed.
        EXPECT_EQ(GetFocus(), elsewhere.hwnd);
        EXPECT_EQ(platform.controls.FocusControlId(w), std::nullopt);

        d.EndDialog(1);
        return true;
    };
    EXPECT_EQ(dialog.DoModal(), 1);
}

// The list's lines as its context menu finds them, and the menu returning the choice made
// with the keyboard (or none when it is left).
TEST_F(Win32DialogTest, ContextMenuOfAListLine) {
    ProbeDialog dialog(app);
    dialog.onInit = [](ProbeDialog& d) { d.Post(WM_APP); };
    dialog.onMessage = [&](ProbeDialog& d, UINT message, std::intptr_t&) {
        if (message != WM_APP) return false;
        const WindowHandle w = d.GetSafeHwnd();
        ContextMenus& menus = platform.contextMenus;
        const HWND list = GetDlgItem(d.hwnd(), IDC_PROBE_LIST);
        for (const char* line : {"甲", "乙"}) platform.controls.ListBoxAddString(w, IDC_PROBE_LIST, line);

        EXPECT_EQ(menus.ControlIdOf(w, reinterpret_cast<WindowHandle>(list)), std::optional<int>(IDC_PROBE_LIST));
        EXPECT_EQ(menus.ControlIdOf(w, w), std::nullopt) << "the dialog is none of its controls";
        EXPECT_EQ(menus.ControlIdOf(w, 0), std::nullopt);

        RECT second{};
        SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
        // The item rectangle is in the list's client coordinates while ListBoxLineAt takes a
        // screen point, hence the conversion. The vertical middle, for example 24 for a line from
        // 16 to 32, keeps clear of the neighbouring lines.
        POINT onSecond{second.left + 5, (second.top + second.bottom) / 2};
        ClientToScreen(list, &onSecond);
        EXPECT_EQ(menus.ListBoxLineAt(w, IDC_PROBE_LIST, {onSecond.x, onSecond.y}), std::optional<int>(1));
        // Windows' own LB_ITEMFROMPOINT answers with the nearest line, so a point under the last
        // line would count as that line unless this is checked separately.
        POINT below{second.left + 5, second.bottom + 5};
        ClientToScreen(list, &below);
        EXPECT_EQ(menus.ListBoxLineAt(w, IDC_PROBE_LIST, {below.x, below.y}), std::nullopt) << "below the last line";
        RECT frame{};
        GetWindowRect(list, &frame);
        EXPECT_EQ(menus.ListBoxLineAt(w, IDC_PROBE_LIST, {frame.right + 5, onSecond.y}), std::nullopt) << "beside it";

        POINT corner{second.left, second.bottom};
        ClientToScreen(list, &corner);
        const ScreenPoint place = menus.ListBoxLinePlace(w, IDC_PROBE_LIST, 1);
        EXPECT_EQ(place.x, corner.x);
        EXPECT_EQ(place.y, corner.y);
        menus.ListBoxSetCurSel(w, IDC_PROBE_LIST, 1);
        EXPECT_EQ(platform.controls.ListBoxCurSel(w, IDC_PROBE_LIST), 1);

        const std::vector<MenuChoice> choices{{41, "每次都启动新的程序", true}, {42, "程序已运行时切换到它", false}};
        // Simulated keys go to the window that has the input focus, so the dialog must be active
        // before they are pressed.
        EXPECT_TRUE(WaitUntilActive(d.hwnd()));
        // The keys wait in the queue until the menu's own loop takes them.
        PressKey(VK_DOWN);
        // The first Down selects the item with id 41 and this one moves to 42, which Return then
        // chooses. Leaving with Escape gives 0, so 0 cannot serve as the id of a choice.
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        EXPECT_EQ(menus.TrackContextMenu(w, place, choices), 42u);
        PressKey(VK_ESCAPE);
        EXPECT_EQ(menus.TrackContextMenu(w, place, choices), 0u) << "left without a choice";

        d.EndDialog(1);
        return true;
    };
    EXPECT_EQ(dialog.DoModal(), 1);
}

TEST_F(Win32DialogTest, AboutItemGoesAtTheEndOfTheSystemMenu) {
    ProbeDialog dialog(app);
    dialog.onInit = [&](ProbeDialog& d) {
        // The system uses the low four bits of a system command itself, so the id of an added item
        // must have them clear, as 0x0010 has, and must lie below the system's own SC_ values.
        EXPECT_TRUE(platform.windows.AppendAboutToSystemMenu(d.GetSafeHwnd(), 0x0010, PROBE_SHORT_TEXT));
        const HMENU menu = GetSystemMenu(d.hwnd(), FALSE);
        const int count = GetMenuItemCount(menu);
        ASSERT_GE(count, 2);
        // Positions count from zero: in a menu of nine entries the separator is at 7 and the About
        // item at 8.
        EXPECT_EQ(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
        EXPECT_EQ(GetMenuItemID(menu, count - 1), 0x0010u);
        char text[64] = {};
        GetMenuStringA(menu, count - 1, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, PROBE_SHORT_TEXT);
        d.EndDialog(1);
    };
    EXPECT_EQ(dialog.DoModal(), 1);

    // A plain popup window has no system menu to add to, so the call must report failure.
    RecordingWindow noSystemMenu(WS_POPUP);
    EXPECT_FALSE(platform.windows.AppendAboutToSystemMenu(noSystemMenu.handle(), 0x0010, PROBE_SHORT_TEXT));
}

// On a system of any code page the program's texts read as written: the template's, a
// list line's labels, the About item; a name of the system's own code page reads as its own.
TEST_F(Win32DialogTest, TemplateListLineAndAboutItemReadAsWrittenOnAnyCodePage) {
    const std::wstring name = NameBeyondAscii();
    ProbeDialog dialog(app);
    dialog.onInit = [&](ProbeDialog& d) {
        EXPECT_EQ(WindowTextW(d.hwnd()), L"探针");
        EXPECT_EQ(WindowTextW(GetDlgItem(d.hwnd(), IDOK)), L"确定");

        // The pieces come from different sources: the label texts are the program's own, while the
        // file name and the key name are in the system's code page. Each has to be converted by
        // its own rule before they are joined into one line.
        const ShownText line =
            ShownText("文件：").AddSystem(AnsiFromWide(name) + ".lnk").AddFixed("   热键：").AddSystem("F7");
        EXPECT_EQ(platform.controls.ListBoxAddString(d.GetSafeHwnd(), IDC_PROBE_LIST, line), 0);
        wchar_t shown[64] = {};
        // Read back as UTF-16, so no conversion to the system's code page can hide or cause a
        // wrong character.
        SendDlgItemMessageW(d.hwnd(), IDC_PROBE_LIST, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(shown));
        EXPECT_EQ(std::wstring(shown), L"文件：" + name + L".lnk   热键：F7");

        const std::string about = platform.resources.LoadStringResource(IDS_PROBE_SHORT);
        EXPECT_EQ(about, PROBE_SHORT_TEXT) << "a text of the program, in code page 936";
        EXPECT_TRUE(platform.windows.AppendAboutToSystemMenu(d.GetSafeHwnd(), 0x0010, ShownText::Fixed(about)));
        const HMENU menu = GetSystemMenu(d.hwnd(), FALSE);
        wchar_t item[64] = {};
        // The size here counts characters, not bytes: sizeof item would be twice the 64 that fit.
        GetMenuStringW(menu, GetMenuItemCount(menu) - 1, item, 64, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(item), L"关于 探针(&A)...");
        d.EndDialog(1);
    };
    EXPECT_EQ(dialog.DoModal(), 1);
}

}  // namespace
