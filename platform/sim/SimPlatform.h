#pragma once
// One simulated program on a SimDesktop: its windows and controls with focus, the message
// queue and modal loops, message boxes answered from a script and recorded, a scripted
// open-file dialog, the notification icon, files opened through the shell, and the
// process exit captured as an exception that a test can catch.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/WinConstants.h"
#include "platform/sim/IconvCodePage.h"
#include "platform/sim/SimDesktop.h"

// Texts as their bytes (what a system of code page 936 shows) and as the UTF-16 that the
// window system shows on the simulated code page.
struct SimMessageBox {
    WindowHandle owner = 0;
    std::string text;
    std::string caption;
    unsigned type = 0;
    std::u16string shownText;
    std::u16string shownCaption;
};

struct SimOpened {
    WindowHandle owner = 0;
    std::string file;
    unsigned long error = 0;   // what the shell answered: 0 when it opened the file
    // Whether the program allowed any process to take the foreground since the file before.
    bool foregroundAllowed = false;
};

// A context menu as it was shown: its place and its choices.
struct SimMenu {
    WindowHandle owner = 0;
    ScreenPoint point;
    std::vector<std::string> texts;
    std::vector<std::u16string> shownTexts;
    std::vector<unsigned> commands;
    std::vector<bool> checked;
};

struct SimControl {
    std::string text;
    std::vector<std::string> items;   // list box lines
    std::vector<std::u16string> shownItems;   // as the window system shows them
    int selection = win::kLbErr;      // none
    bool redraw = true;               // WM_SETREDRAW
    int linesDrawnOneByOne = 0;       // lines added while redraw was on
    // What a screen reader is told, when the program names the control.
    std::optional<AccessibleText> accessible;
};

// Tab order and default push button of a dialog template, as its resource script gives them.
struct SimForm {
    std::vector<int> tabOrder;
    std::vector<int> buttons;
    int defaultButton = 0;
};

struct SimWindow {
    DialogClient* dialog = nullptr;
    int templateId = 0;
    WindowHandle owner = 0;
    bool visible = true;
    bool minimised = false;
    bool enabled = true;
    bool ended = false;
    bool inModalLoop = false;
    int result = 0;
    std::map<int, SimControl> controls;
    std::vector<std::string> systemMenu;    // "-" for a separator
    std::vector<std::u16string> shownSystemMenu;
    IconHandle bigIcon = 0;
    IconHandle smallIcon = 0;
    ClientSize client{200, 300};
    unsigned dpi = 96;   // of the display the window is on
};

struct SimDraw {
    PaintContext context = 0;
    int x = 0;
    int y = 0;
    IconHandle icon = 0;
};

// A message sent to a window, as the test reads it back.
using SimSent = QueuedMessage;

// Thrown by ExitProcessNow, or when the process is killed: it ended with this status.
struct SimProcessExit {
    int status;
};

// Every service of the platform on one simulated program: they share its windows, queue
// and focus, as the real ones share the window system.
class SimPlatform : public AnsiCodePage,
                    public FileStore,
                    public HotKeys,
                    public KeyState,
                    public Shell,
                    public TrayIcons,
                    public OneCopy,
                    public Process,
                    public Registry,
                    public MessageBoxes,
                    public ModalRuns,
                    public Controls,
                    public WindowSystem,
                    public FileDialogs,
                    public Painting,
                    public Resources,
                    public DisplayMetrics,
                    public AccessibleNames,
                    public ContextMenus,
                    public RunningPrograms {
public:
    // The system's ANSI code page is 936 unless another is given (950, 1252, 65001).
    explicit SimPlatform(SimDesktop& desktop,
                         std::u16string moduleFileName = u"C:\\Tools\\Keyrunner.exe",
                         unsigned codePage = 936);
    // The process ends: its claim of one copy per session goes with it.
    ~SimPlatform() override;
    SimPlatform(const SimPlatform&) = delete;
    SimPlatform& operator=(const SimPlatform&) = delete;

    // --- what a test arranges and reads ---
    SimDesktop& desktop;
    // The program's own paths and its command line, in UTF-16 as Windows keeps them.
    std::u16string moduleFileName;
    std::u16string currentDirectory = u"C:\\Tools";
    std::u16string commandLine;
    // The executable's resources and the system's metrics, as the test describes them.
    std::map<int, SimForm> forms;   // by template; a template without one has no controls
    std::map<unsigned, std::string> stringResources;
    std::set<unsigned> iconResources;
    std::map<int, int> systemMetrics;   // at 96 DPI; other DPIs scale them, as Windows does
    unsigned displayDpi = 96;           // of the display new windows open on
    bool modifierDown = false;

    // Every file the shell was asked to open, in order, failures included. The shell fails
    // with the error given here for a file (a missing one, one without a program).
    std::vector<SimOpened> opened;
    std::map<std::string, unsigned long> shellFailures;
    // The system's texts of Win32 errors, as Windows in Chinese gives them.
    std::map<unsigned long, std::string> systemErrorTexts{
        {win::kErrorFileNotFound, "系统找不到指定的文件。"},
        {win::kErrorPathNotFound, "系统找不到指定的路径。"},
        {win::kErrorNoAssociation, "没有应用程序与此操作的指定文件有关联。"},
    };
    // Every context menu shown, and the answers for those to come: a choice's command, or
    // 0 when the user leaves the menu (as a menu without an answer does).
    std::vector<SimMenu> menus;
    std::deque<std::function<unsigned(const SimMenu&)>> menuAnswers;
    // The windows this program brought to the front of another program's.
    std::vector<WindowHandle> broughtToFront;
    std::vector<SimMessageBox> messageBoxes;
    // Answers for the boxes to come, in order; a box without one answers IDOK to MB_OK and
    // fails the test for any question. An answer may act while its box is open.
    std::deque<std::function<int(const SimMessageBox&)>> answers;
    void Answer(int id) { answers.push_back([id](const SimMessageBox&) { return id; }); }
    // The boxes open right now, the innermost last, and the texts of those brought to the front.
    std::vector<SimMessageBox> openBoxes;
    std::vector<std::string> boxesBroughtToFront;

    std::vector<OpenFileRequest> fileDialogs;
    // Nothing: cancelled. A chosen file moves the current directory to its folder, as the
    // real dialog does, unless the request has OFN_NOCHANGEDIR.
    std::deque<std::optional<OpenFileAnswer>> fileDialogAnswers;

    std::map<std::pair<WindowHandle, unsigned>, TrayIconRecord> trayIcons;
    std::vector<TrayIconRecord> trayAdds;       // every NIM_ADD, refused ones included
    std::vector<TrayIconRecord> trayModifies;   // every NIM_MODIFY, refused ones included
    // The shell's next calls (adds and modifies) that fail, as while the taskbar does not
    // answer at logon; with `refusedAddsStillAdd` such an add leaves the icon all the same,
    // as a taskbar that answers too late does.
    unsigned trayCallsRefused = 0;
    bool refusedAddsStillAdd = false;
    std::vector<WindowHandle> helpRequests;
    std::vector<SimDraw> draws;
    std::vector<SimSent> sent;
    std::optional<int> exitStatus;
    // Every PauseWhileAnswering, in order: how long, and the window that took no input.
    struct SimPause {
        unsigned milliseconds;
        WindowHandle window;
    };
    std::vector<SimPause> pauses;

    // Running timers: (window, identifier) -> interval. FireTimers posts one WM_TIMER each.
    std::map<std::pair<WindowHandle, unsigned>, unsigned> timers;
    void FireTimers();

    std::map<WindowHandle, SimWindow> windows;
    WindowHandle focusWindow = 0;
    std::optional<int> focusControl;

    // Opens a dialog without a modal loop, for driving its handlers directly.
    WindowHandle OpenDialog(DialogClient& dialog, int templateId);
    SimWindow& Window(WindowHandle window);
    // Destroys a window at once (WM_DESTROY, its hotkeys end), as when its process ends.
    void DestroyWindowNow(WindowHandle window) { Destroy(window); }
    SimControl& Control(WindowHandle window, int controlId);
    void SetFocus(WindowHandle window, std::optional<int> controlId);

    // Messages: sent at once, or posted to the queue and pumped.
    std::intptr_t Send(WindowHandle window, unsigned message, std::uintptr_t wParam = 0,
                       std::intptr_t lParam = 0);
    void Post(WindowHandle window, unsigned message, std::uintptr_t wParam = 0,
              std::intptr_t lParam = 0);
    void Click(WindowHandle window, int controlId, unsigned code = 0);
    // Runs a step of the test from the queue, inside whatever loop pumps it.
    void PostTask(std::function<void()> task);
    // A key press in the focused control, queued: WM_KEYDOWN, or WM_SYSKEYDOWN with Alt or
    // for F10, as the window system delivers them.
    void PostKey(WindowHandle window, unsigned virtualKey, bool alt = false);
    // Runs queued messages until the queue is empty.
    void Pump();

    // --- the services ---
    // All of them, as start-up takes them; they live as long as this program.
    operator const Platform&() const { return m_services; }

    // AnsiCodePage
    std::string AnsiFromUtf16(std::u16string_view text) const override;
    std::u16string Utf16FromAnsi(std::string_view text) const override;
    const LeadBytes& LeadByteTable() const override { return m_codePage.LeadByteTable(); }
    // FileStore
    FileRead ReadFileContent(const std::u16string& path, std::string& content,
                             std::size_t maxBytes) override;
    Replaced PutFileContent(const std::u16string& path, const std::string& content,
                            const ExpectedContent& expected) override;
    Replaced PutFileCopy(const std::u16string& path, const std::u16string& from) override;
    std::u16string ShortPathName(const std::u16string& path) override;
    // HotKeys
    bool RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                              unsigned virtualKey) override;
    void UnregisterGlobalHotKey(WindowHandle window, int id) override;
    // KeyState
    bool IsKeyDown(unsigned virtualKey) override { return desktop.keysDown.count(virtualKey) > 0; }
    bool AnyModifierDown() override { return modifierDown; }
    // Shell
    unsigned long OpenWithShell(WindowHandle owner, const std::string& file) override;
    std::string SystemErrorText(unsigned long error) override;
    // TrayIcons
    bool AddNotifyIcon(const TrayIconRecord& record) override;
    bool ModifyNotifyIcon(const TrayIconRecord& record) override;
    void DeleteNotifyIcon(WindowHandle window, unsigned id) override;
    unsigned TaskbarCreatedMessage() override { return kTaskbarCreated; }
    // OneCopy
    bool ClaimOneCopyPerSession() override;
    unsigned ShowRunningCopyMessage() override { return kShowRunningCopy; }
    void AskRunningCopyToShow() override { desktop.Broadcast(kShowRunningCopy); }
    void RestoreToFront(WindowHandle window) override;
    // Process
    std::string ApplicationTitle() override;
    std::optional<std::u16string> ModuleFileName() override { return moduleFileName; }
    std::optional<std::u16string> CurrentDirectory() override { return currentDirectory; }
    bool ChangeCurrentDirectory(const std::u16string& path) override;
    bool DirectoryExists(const std::u16string& path) override;
    std::u16string CommandLineArguments() override { return commandLine; }
    void ShowHelp(WindowHandle window) override { helpRequests.push_back(window); }
    [[noreturn]] void ExitProcessNow(int status) override;
    // Registry
    long CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                           RegistryKey& key) override;
    long SetStringValue(RegistryKey key, const std::string& name,
                        const std::u16string& dataWithTerminator) override;
    void CloseRegistryKey(RegistryKey key) override;
    long DeleteRegistryValue(RegistryRoot root, const std::string& subKey, RegistryView view,
                             const std::string& name) override;
    bool Is32BitProgramOn64BitWindows() override { return desktop.wow64; }
    // MessageBoxes
    int ShowMessageBox(WindowHandle owner, const ShownText& text, const ShownText& caption,
                       unsigned type) override;
    bool BringMessageBoxToFront(WindowHandle owner, const ShownText& text) override;
    // ModalRuns
    int RunModal(DialogClient& dialog, int templateId, WindowHandle owner) override;
    void EndModal(WindowHandle dialog, int result) override;
    bool HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) override;
    // Controls
    std::string ControlText(WindowHandle dialog, int controlId) override;
    void SetControlText(WindowHandle dialog, int controlId, const std::string& text) override;
    int ListBoxAddString(WindowHandle dialog, int controlId, const ShownText& line) override;
    int ListBoxCurSel(WindowHandle dialog, int controlId) override;
    void ListBoxDeleteString(WindowHandle dialog, int controlId, int index) override;
    void SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) override;
    std::optional<int> FocusControlId(WindowHandle dialog) override;
    // WindowSystem
    void ShowWindowCommand(WindowHandle window, int command) override;
    bool IsMinimised(WindowHandle window) override;
    std::intptr_t SendWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                    std::intptr_t lParam) override;
    void PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                           std::intptr_t lParam) override {
        Post(window, message, wParam, lParam);
    }
    void StartWindowTimer(WindowHandle window, unsigned id, unsigned milliseconds) override {
        timers[{window, id}] = milliseconds;
    }
    void StopWindowTimer(WindowHandle window, unsigned id) override { timers.erase({window, id}); }
    // Moves the desktop's clock on and handles what is queued meanwhile.
    void PauseWhileAnswering(WindowHandle window, unsigned milliseconds) override;
    bool AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                 const ShownText& text) override;
    // FileDialogs
    std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) override;
    // Painting
    PaintContext BeginWindowPaint(WindowHandle window) override;
    void EndWindowPaint(WindowHandle, PaintContext) override {}
    ClientSize WindowClientSize(WindowHandle window) override;
    void DrawIconAt(PaintContext context, int x, int y, IconHandle icon) override;
    // Resources
    IconHandle LoadIconResource(unsigned id) override;
    std::string LoadStringResource(unsigned id) override;
    // DisplayMetrics
    int SystemMetric(int index) override;
    unsigned WindowDpi(WindowHandle window) override { return Window(window).dpi; }
    int SystemMetricForDpi(int index, unsigned dpi) override;
    // AccessibleNames
    void SetAccessibleName(WindowHandle dialog, int controlId, const AccessibleText& text) override;
    // ContextMenus. A list box's lines lie kListLineHeight high from kListTop down, between
    // kListLeft and kListRight on the screen; a control's window is ControlWindow's.
    std::optional<int> ControlIdOf(WindowHandle dialog, WindowHandle window) override;
    std::optional<int> ListBoxLineAt(WindowHandle dialog, int controlId, ScreenPoint point) override;
    ScreenPoint ListBoxLinePlace(WindowHandle dialog, int controlId, int line) override;
    void ListBoxSetCurSel(WindowHandle dialog, int controlId, int line) override;
    unsigned TrackContextMenu(WindowHandle owner, ScreenPoint point,
                              const std::vector<MenuChoice>& choices) override;
    // RunningPrograms. Paths compare as Windows compares them, here without regard to
    // ASCII case.
    std::optional<std::string> ShortcutTarget(const std::string& shortcut) override;
    std::vector<TopLevelWindow> TopLevelWindows() override { return desktop.topLevelWindows; }
    bool RunsFrom(unsigned long processId, const std::string& program) override;
    void BringToFront(WindowHandle window) override;
    void AllowAnyToSetForeground() override { m_foregroundAllowed = true; }

    static constexpr int kListTop = 100;
    static constexpr int kListLeft = 10;
    static constexpr int kListRight = 300;
    static constexpr int kListLineHeight = 16;
    // The window of a dialog's control, as WM_CONTEXTMENU names it.
    WindowHandle ControlWindow(WindowHandle dialog, int controlId);
    // A point on a line of a list box, and one that lies outside every line.
    static ScreenPoint PointOnLine(int line) {
        return {kListLeft + 20, kListTop + line * kListLineHeight + kListLineHeight / 2};
    }

    static constexpr unsigned kTaskbarCreated = 0xC0DE;
    static constexpr unsigned kShowRunningCopy = 0xC0DF;
    // The exit status of a process killed in the middle of a save.
    static constexpr int kKilledStatus = 0xDEAD;

    // The full path a file name stands for in the current directory.
    std::u16string ResolvePath(const std::u16string& path) const;
    // The file a path leads to in the end: through a symbolic link its target, as every
    // opening of a file goes there.
    std::u16string FileBehind(const std::u16string& path) const;
    // What the window system shows of a text on this system: each piece in UTF-16 from its
    // code page.
    std::u16string Shown(const ShownText& text) const {
        return Utf16Of(text, m_programCodePage, m_codePage);
    }

private:
    std::map<std::pair<WindowHandle, int>, WindowHandle> m_controlWindows;
    bool m_foregroundAllowed = false;
    std::intptr_t DefaultProcedure(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                   std::intptr_t lParam);
    // What the shell keeps of a record: the tip cut to 63 characters, no icon when the
    // resource is missing.
    TrayIconRecord ShellCopy(const TrayIconRecord& record) const;
    void Dispatch(const QueuedMessage& message);
    bool PumpOne();
    void Destroy(WindowHandle window);
    WindowHandle CreateDialogWindow(DialogClient& dialog, int templateId, WindowHandle owner);
    const SimForm* FormOf(int templateId) const;
    void DestroyEndedWindows();

    IconvCodePage m_codePage;          // the system's
    IconvCodePage m_programCodePage;   // of the program's texts
    std::deque<QueuedMessage> m_queue;
    std::deque<std::function<void()>> m_tasks;
    const Platform m_services{*this, *this, *this, *this, *this, *this, *this, *this, *this, *this,
                              *this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
};
