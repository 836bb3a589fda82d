/*
 * Plays one program's Windows for the host tests: it keeps windows, controls, the message queue,
 * tray icons and boxes in memory and takes files, hotkeys and the registry from the shared
 * SimDesktop. Posted messages wait in one queue that PumpOne empties one at a time, through the
 * dialog's pre-translation, its window procedure and then DefaultProcedure. Modal dialogs and
 * pauses run PumpOne again from inside a handler, so state is taken off its queue before it is
 * acted on. Tests queue the user's answers beforehand and read the recorded calls afterwards. A
 * program's exit is an exception that unwinds to the test.
 */
#include "platform/sim/SimPlatform.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/ProgramPaths.h"
#include "platform/WinConstants.h"

namespace {

// SC_CLOSE, the system command that Alt+F4 and the system menu's Close send.
constexpr unsigned kScClose = 0xF060;

// Packs WM_COMMAND's WPARAM: notification code in the high word, control in the low one. A double
// click (code 2) in list box 5 gives 0x00020005.
std::uintptr_t CommandParam(int controlId, unsigned code) {
    return (static_cast<std::uintptr_t>(code) << 16) |
           (static_cast<std::uintptr_t>(controlId) & 0xFFFF);
}

}  // namespace

SimPlatform::SimPlatform(SimDesktop& desktop_, std::u16string moduleFileName_, unsigned codePage)
    : desktop(desktop_),
      moduleFileName(std::move(moduleFileName_)),
      m_codePage(codePage),
      m_programCodePage(kFixedTextCodePage) {
    // The starting directory has to be in the set, or DirectoryExists would deny the very folder
    // the program runs in.
    desktop.directories.insert(currentDirectory);
    desktop.programs.push_back(this);
}

// The end of the object is the end of the process: its claim of the one copy falls free for the
// next program.
SimPlatform::~SimPlatform() {
    std::erase(desktop.programs, this);
    if (desktop.oneCopy == this) desktop.oneCopy = nullptr;
}

// ---- what a test drives -------------------------------------------------------------

const SimForm* SimPlatform::FormOf(int templateId) const {
    // A form without a tab order counts as no form, so callers may take tabOrder.front() without a
    // check of their own.
    const auto it = forms.find(templateId);
    return it == forms.end() || it->second.tabOrder.empty() ? nullptr : &it->second;
}

// Builds the window in the order a dialog relies on: the record is in `windows` and the handle
// attached before WM_INITDIALOG, so that its handler can already reach its controls. The owner is
// disabled until Destroy enables it again.
WindowHandle SimPlatform::CreateDialogWindow(DialogClient& dialog, int templateId, WindowHandle owner) {
    const WindowHandle handle = desktop.NewWindowHandle();
    SimWindow& window = windows[handle];
    window.dialog = &dialog;
    window.templateId = templateId;
    window.owner = owner;
    window.dpi = displayDpi;
    if (owner && windows.count(owner)) windows[owner].enabled = false;
    dialog.Attach(handle);
    // Focus goes to the first control before WM_INITDIALOG, so a focus the handler sets itself is
    // the one that stays.
    if (const SimForm* form = FormOf(templateId)) SetFocus(handle, form->tabOrder.front());
    std::intptr_t result = 0;
    // Called directly and not through Send, so this message does not appear in `sent`.
    dialog.WindowProcedure(win::kWmInitDialog, 0, 0, result);
    return handle;
}

WindowHandle SimPlatform::OpenDialog(DialogClient& dialog, int templateId) {
    return CreateDialogWindow(dialog, templateId, 0);
}

// An unknown handle throws, so a test that uses a destroyed window stops there; Send and Dispatch
// look the handle up themselves and let such a message drop.
SimWindow& SimPlatform::Window(WindowHandle window) {
    const auto it = windows.find(window);
    if (it == windows.end()) throw std::logic_error("no such window");
    return it->second;
}

// A control comes into being when it is first named; a wrong identifier therefore gives a fresh
// control and no error.
SimControl& SimPlatform::Control(WindowHandle window, int controlId) {
    return Window(window).controls[controlId];
}

void SimPlatform::SetFocus(WindowHandle window, std::optional<int> controlId) {
    focusWindow = window;
    focusControl = controlId;
}

// Delivers at once, past the queue and the pre-translation. What the dialog leaves unhandled goes
// to DefaultProcedure.
std::intptr_t SimPlatform::Send(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    // Recorded before delivery, so a message stands ahead of those its handler sends, and one to a
    // window that is gone is recorded too.
    sent.push_back({window, message, wParam, lParam});
    const auto it = windows.find(window);
    if (it == windows.end()) return 0;
    std::intptr_t result = 0;
    if (it->second.dialog && it->second.dialog->WindowProcedure(message, wParam, lParam, result))
        return result;
    return DefaultProcedure(window, message, wParam, lParam);
}

void SimPlatform::Post(WindowHandle window, unsigned message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
    m_queue.push_back({window, message, wParam, lParam});
}

namespace {
// Marks a queue entry as a task. It lies above 0xFFFF, the highest message number Windows uses, so
// no window message is taken for it.
constexpr unsigned kSimTask = 0xFFFF0000;
}

// The task waits in its own list and a marker in the message queue holds its place, so it runs in
// order with the posted messages. Both are first in, first out, and each marker must have exactly
// one task, since Dispatch takes the front one.
void SimPlatform::PostTask(std::function<void()> task) {
    m_tasks.push_back(std::move(task));
    Post(0, kSimTask);
}

void SimPlatform::FireTimers() {
    // One WM_TIMER for each running timer, whatever its interval. They are only queued; a pump has
    // to follow for them to be handled.
    for (const auto& [timer, interval] : timers) Post(timer.first, win::kWmTimer, timer.second, 0);
}

void SimPlatform::Click(WindowHandle window, int controlId, unsigned code) {
    Post(window, win::kWmCommand, CommandParam(controlId, code), 0);
    Pump();
}

// F10 arrives as a system key even without Alt, as on Windows. Bit 29 of LPARAM says that Alt is
// down, and HandleDialogKeys reads it to tell Alt+F4.
void SimPlatform::PostKey(WindowHandle window, unsigned virtualKey, bool alt) {
    const bool system = alt || virtualKey == win::kVkF10;
    Post(window, system ? win::kWmSysKeyDown : win::kWmKeyDown, virtualKey, alt ? (1 << 29) : 0);
}

void SimPlatform::Dispatch(const QueuedMessage& message) {
    // Tested before the window is looked up, because a task is posted to window 0, which would be
    // dropped below.
    if (message.message == kSimTask) {
        const auto task = std::move(m_tasks.front());
        // Off the list before it runs: a task that opens a modal dialog pumps the queue again, and
        // the next marker must find the next task in front.
        m_tasks.pop_front();
        task();
        return;
    }
    const auto it = windows.find(message.window);
    if (it == windows.end()) return;
    // Messages go through the pre-translation of the dialog that runs the loop.
    DialogClient* dialog = it->second.dialog;
    // A message the dialog uses up here, such as a key, is not sent on and does not appear in
    // `sent` itself.
    if (dialog && dialog->PreTranslateMessage(message)) return;
    Send(message.window, message.message, message.wParam, message.lParam);
}

bool SimPlatform::PumpOne() {
    if (m_queue.empty()) return false;
    // Copied and popped before dispatch, since the handler may run a nested loop on the same
    // queue.
    const QueuedMessage message = m_queue.front();
    m_queue.pop_front();
    Dispatch(message);
    DestroyEndedWindows();
    return true;
}

void SimPlatform::Pump() {
    // Windows that ended outside the pump, say by a direct call from the test, go before the first
    // message is handled.
    DestroyEndedWindows();
    while (PumpOne()) {
    }
}

// Destroys the windows that ended while no modal loop holds them. One in a modal loop is left to
// RunModal, which still has to read its result.
void SimPlatform::DestroyEndedWindows() {
    // Handles are gathered first because Destroy erases from `windows`, which would upset the walk
    // over it.
    std::vector<WindowHandle> ended;
    for (auto& [handle, window] : windows)
        if (window.ended && !window.inModalLoop) ended.push_back(handle);
    for (WindowHandle handle : ended) Destroy(handle);
}

void SimPlatform::Destroy(WindowHandle handle) {
    const auto it = windows.find(handle);
    if (it == windows.end()) return;
    const WindowHandle owner = it->second.owner;
    // The owner is enabled before the window goes, so that it can take input again as soon as the
    // dialog closes.
    if (owner && windows.count(owner)) windows[owner].enabled = true;
    // WM_DESTROY has to come while the window is still in the map: the handler may use its
    // controls, and Send would not find the dialog later.
    Send(handle, win::kWmDestroy);
    // Hotkeys and timers that the handler did not give up end here, or a later key press or
    // FireTimers would post to a dead window.
    desktop.UnregisterAllOf(handle);
    std::erase_if(timers, [handle](const auto& timer) { return timer.first.first == handle; });
    windows.erase(handle);
    if (focusWindow == handle) SetFocus(owner, std::nullopt);
}

std::intptr_t SimPlatform::DefaultProcedure(WindowHandle window, unsigned message,
                                            std::uintptr_t wParam, std::intptr_t) {
    switch (message) {
    case win::kWmSysCommand:
        // Windows uses the low four bits of the command itself, so they are masked off: 0xF063
        // still means Close. Close then runs through WM_CLOSE and the Cancel command, and the
        // dialog can take over at each stage.
        if ((wParam & 0xFFF0) == kScClose) Send(window, win::kWmClose);
        return 0;
    case win::kWmClose:
        // The dialog manager turns a close request into the Cancel command.
        Send(window, win::kWmCommand, CommandParam(win::kIdCancel, win::kBnClicked), 0);
        return 0;
    default:
        return 0;
    }
}

// ---- the services -----------------------------------------------------------------------

bool SimPlatform::RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                                       unsigned virtualKey) {
    return desktop.RegisterHotKey(*this, window, id, modifiers, virtualKey);
}

void SimPlatform::UnregisterGlobalHotKey(WindowHandle window, int id) {
    desktop.UnregisterHotKey(window, id);
}

unsigned long SimPlatform::OpenWithShell(WindowHandle owner, const std::string& file) {
    const auto failure = shellFailures.find(file);
    const unsigned long error = failure == shellFailures.end() ? 0 : failure->second;
    // The leave to take the foreground holds for one opening: it is recorded with this call,
    // failed or not, and reset for the next.
    opened.push_back({owner, file, error, std::exchange(m_foregroundAllowed, false)});
    return error;
}

std::string SimPlatform::SystemErrorText(unsigned long error) {
    const auto text = systemErrorTexts.find(error);
    return text == systemErrorTexts.end() ? std::string() : text->second;
}

TrayIconRecord SimPlatform::ShellCopy(const TrayIconRecord& record) const {
    TrayIconRecord copy = record;
    // The limit is 63 UTF-16 units, not bytes, so the cut is made in UTF-16: 63 Chinese characters
    // pass whole though they take 126 bytes, and no character of two bytes is split.
    const std::u16string tip = m_programCodePage.Utf16FromAnsi(copy.tip);
    if (tip.size() > 63) copy.tip = m_programCodePage.AnsiFromUtf16(tip.substr(0, 63));
    // Icon 0 in the record shows a test that the resource named does not exist.
    if (!iconResources.count(copy.iconResource)) copy.iconResource = 0;
    return copy;
}

bool SimPlatform::AddNotifyIcon(const TrayIconRecord& record) {
    const TrayIconRecord copy = ShellCopy(record);
    // Refused calls are recorded too, so a test can count the attempts.
    trayAdds.push_back(copy);
    if (trayCallsRefused > 0) {
        --trayCallsRefused;
        // The shell may answer false and still have added the icon. A repeated add then fails as a
        // second one, while a modify succeeds.
        if (refusedAddsStillAdd) trayIcons.emplace(std::make_pair(copy.window, copy.id), copy);
        return false;
    }
    // The shell refuses a second add of the same icon.
    return trayIcons.emplace(std::make_pair(copy.window, copy.id), copy).second;
}

bool SimPlatform::ModifyNotifyIcon(const TrayIconRecord& record) {
    const TrayIconRecord copy = ShellCopy(record);
    trayModifies.push_back(copy);
    if (trayCallsRefused > 0) {
        // The same counter serves adds and modifies: with 2 refusals set, an add and a modify
        // after it use them up.
        --trayCallsRefused;
        return false;
    }
    // The shell refuses to modify an icon it does not have.
    const auto icon = trayIcons.find({copy.window, copy.id});
    if (icon == trayIcons.end()) return false;
    // The whole record is replaced, whatever its flags say.
    icon->second = copy;
    return true;
}

void SimPlatform::DeleteNotifyIcon(WindowHandle window, unsigned id) {
    trayIcons.erase({window, id});
}

// Makes a path full against the current directory: ".\keys.dat" in "D:\Tools" becomes
// "D:\Tools\keys.dat". A root such as "D:\" already ends in a backslash and gets no second one.
std::u16string SimPlatform::ResolvePath(const std::u16string& path) const {
    const bool absolute = path.size() >= 2 && path[1] == u':';
    if (absolute) return path;
    std::u16string name = path;
    if (name.rfind(u".\\", 0) == 0) name = name.substr(2);
    std::u16string directory = currentDirectory;
    if (!directory.empty() && directory.back() != u'\\') directory += u'\\';
    return directory + name;
}

std::u16string SimPlatform::FileBehind(const std::u16string& path) const {
    const std::u16string full = ResolvePath(path);
    // One link is followed; a target that is itself listed as a link is not followed further.
    const auto link = desktop.links.find(full);
    return link != desktop.links.end() ? link->second : full;
}

FileStore::FileRead SimPlatform::ReadFileContent(const std::u16string& path, std::string& content,
                                                 std::size_t maxBytes) {
    // Emptied first, so that the caller holds no old bytes after any answer but Read.
    content.clear();
    const std::u16string full = FileBehind(path);
    if (desktop.unreadableFiles.count(full)) return FileRead::Failed;
    // True asks for holds that shut out readers: an editor's makes the file busy, a virus
    // scanner's does not.
    if (desktop.IsHeld(full, true)) return FileRead::Busy;
    const auto it = desktop.files.find(full);
    if (it == desktop.files.end())
        return desktop.links.count(ResolvePath(path)) ? FileRead::LeadsNowhere : FileRead::Missing;
    // A file of exactly maxBytes is still read.
    if (it->second.size() > maxBytes) return FileRead::TooLarge;
    content = it->second;
    return FileRead::Read;
}

// Follows the steps of a save by replacement: refuse what is read-only, clear old leftovers, write
// the new file, then check for holds and foreign changes just before it takes the old one's place.
// The old content stays untouched on every answer but Done.
FileStore::Replaced SimPlatform::PutFileContent(const std::u16string& path, const std::string& content,
                                                const ExpectedContent& expected) {
    // Through a link, its target is replaced, and made where it is missing.
    const std::u16string full = FileBehind(path);
    // The folder of the target, not of the link, and without its last backslash: "D:\Sets\a.dat"
    // is looked up as "D:\Sets".
    const std::u16string directory = full.substr(0, full.find_last_of(u'\\'));
    if (desktop.readOnlyFiles.count(full) || desktop.readOnlyDirectories.count(directory))
        return Replaced::Failed;
    // The new content is written beside the file, where a save cut short left its own;
    // a leftover that cannot go (read-only, or a folder) leaves its name to the next.
    std::optional<std::u16string> free;
    // Goes through all the names even after a free one is found, so that each leftover that can go
    // is removed.
    for (int n = 0; n < kReplacementNames; ++n) {
        const std::u16string name = ReplacementPathFor(full, n);
        if (desktop.readOnlyFiles.count(name) || desktop.directories.count(name)) continue;
        desktop.files.erase(name);
        if (!free) free = name;
    }
    if (!free) return Replaced::Failed;
    const std::u16string temporary = *free;
    // Half the content stays under the temporary name and the file itself is unharmed, which is
    // what the program finds at its next start.
    if (desktop.killInNextSave) {
        desktop.killInNextSave = false;
        desktop.files[temporary] = content.substr(0, content.size() / 2);
        exitStatus = kKilledStatus;
        throw SimProcessExit{kKilledStatus};
    }
    if (desktop.diskFull) return Replaced::Failed;   // the half-written file is taken away again
    // The hook is cleared before it runs, so a save made inside it does not call it again.
    if (desktop.beforeNextRename) std::exchange(desktop.beforeNextRename, nullptr)();
    // False asks for any hold, since a virus scanner too stands in the way of a replacement.
    if (desktop.IsHeld(full, false)) return Replaced::Busy;
    // Looked up only after the hook, so that a change made there is compared with what the caller
    // expected and answered with Changed.
    const auto now = desktop.files.find(full);
    const bool exists = now != desktop.files.end();
    if (!expected.Matches(exists, exists ? now->second : std::string())) return Replaced::Changed;
    desktop.files[full] = content;
    return Replaced::Done;
}

FileStore::Replaced SimPlatform::PutFileCopy(const std::u16string& path, const std::u16string& from) {
    const std::u16string source = FileBehind(from);
    if (desktop.IsHeld(source, true)) return Replaced::Busy;
    const auto it = desktop.files.find(source);
    if (it == desktop.files.end() || desktop.unreadableFiles.count(source)) return Replaced::Failed;
    // A copy of its own, because PutFileContent erases leftovers and may run a hook that changes
    // `files`.
    const std::string content = it->second;
    return PutFileContent(path, content, ExpectedContent::Anything());
}

void SimPlatform::PauseWhileAnswering(WindowHandle window, unsigned milliseconds) {
    SimWindow* shown = windows.count(window) ? &windows[window] : nullptr;
    // A window that was disabled already, by an outer pause or by its own dialog, must stay so
    // when this pause ends.
    const bool wasEnabled = shown && shown->enabled;
    if (shown) shown->enabled = false;
    pauses.push_back({milliseconds, window});
    // The clock moves before the messages are handled, so a hold ends in time: held until 300, a
    // pause of 200 from 100 makes the file free.
    desktop.clockMs += milliseconds;
    while (PumpOne()) {
    }
    // Looked up again, since a message handled meanwhile may have destroyed the window.
    if (wasEnabled && windows.count(window)) windows[window].enabled = true;
}

int SimPlatform::ShowMessageBox(WindowHandle owner, const ShownText& text, const ShownText& caption,
                                unsigned type) {
    const SimMessageBox box{owner, text.Bytes(), caption.Bytes(), type, Shown(text), Shown(caption)};
    messageBoxes.push_back(box);
    // Without a queued answer a plain OK box closes itself; a box with a choice throws, so that a
    // test cannot pass over a question unawares.
    if (answers.empty()) {
        if ((type & win::kMbTypeMask) == win::kMbOk) return win::kIdOk;
        throw std::logic_error("a question nobody answers: " + box.text);
    }
    const auto answer = answers.front();
    // Taken off before it is called: the answer may let the program open another box, which needs
    // the next one.
    answers.pop_front();
    openBoxes.push_back(box);
    // Takes the box off the open ones even when the answer throws, as a program's exit does.
    struct Closed {
        std::vector<SimMessageBox>& open;
        ~Closed() { open.pop_back(); }
    } closed{openBoxes};
    return answer(box);
}

bool SimPlatform::BringMessageBoxToFront(WindowHandle owner, const ShownText& text) {
    const std::u16string shown = Shown(text);
    // Compares owner and shown text, not the caption. Only boxes whose answer is running are open.
    for (const SimMessageBox& box : openBoxes) {
        if (box.owner != owner || box.shownText != shown) continue;
        boxesBroughtToFront.push_back(box.text);
        return true;
    }
    return false;
}

int SimPlatform::RunModal(DialogClient& dialog, int templateId, WindowHandle owner) {
    const WindowHandle handle = CreateDialogWindow(dialog, templateId, owner);
    // Keeps DestroyEndedWindows, which PumpOne calls after each message, from erasing the window
    // this loop still reads.
    windows[handle].inModalLoop = true;
    while (!Window(handle).ended && PumpOne()) {
    }
    SimWindow& window = Window(handle);
    // A queue that runs dry leaves the dialog open, as if the user walked away.
    const int result = window.ended ? window.result : -2;
    Destroy(handle);
    return result;
}

// Only marks the dialog as ended. The window lives on until its loop or the next pump destroys it,
// so the handler that called this can still use its controls.
void SimPlatform::EndModal(WindowHandle dialog, int result) {
    SimWindow& window = Window(dialog);
    window.ended = true;
    window.result = result;
    window.visible = false;
}

// Answers true when the key is used up, so that the caller need not pass it on. Messages for other
// windows are left alone.
bool SimPlatform::HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) {
    const auto it = windows.find(dialog);
    if (it == windows.end() || message.window != dialog) return false;
    const SimForm* form = FormOf(it->second.templateId);
    if (message.message == win::kWmKeyDown && form) {
        switch (message.wParam) {
        case win::kVkEscape:
            Send(dialog, win::kWmCommand, CommandParam(win::kIdCancel, win::kBnClicked), 0);
            return true;
        case win::kVkReturn: {
            // Enter presses the button that has the focus; from any other control, or with no
            // focus, it presses the form's default button.
            int button = form->defaultButton;
            if (focusControl && std::count(form->buttons.begin(), form->buttons.end(), *focusControl))
                button = *focusControl;
            Send(dialog, win::kWmCommand, CommandParam(button, win::kBnClicked), 0);
            return true;
        }
        case win::kVkTab: {
            const auto& order = form->tabOrder;
            // After the last control, or from a focus outside the tab order, Tab goes to the
            // first.
            auto pos = focusControl ? std::find(order.begin(), order.end(), *focusControl) : order.end();
            SetFocus(dialog, (pos == order.end() || pos + 1 == order.end()) ? order.front() : *(pos + 1));
            return true;
        }
        default:
            return true;   // to the focused control; read-only boxes change nothing
        }
    }
    if (message.message == win::kWmSysKeyDown) {
        // Alt+F4 is the window's Close.
        if (message.wParam == win::kVkF4 && (message.lParam & (1 << 29)))
            Send(dialog, win::kWmSysCommand, kScClose, 0);
        return true;
    }
    return false;
}

std::string SimPlatform::ControlText(WindowHandle dialog, int controlId) {
    return Control(dialog, controlId).text;
}

void SimPlatform::SetControlText(WindowHandle dialog, int controlId, const std::string& text) {
    Control(dialog, controlId).text = text;
}

void SimPlatform::SetAccessibleName(WindowHandle dialog, int controlId,
                                    const AccessibleText& text) {
    Control(dialog, controlId).accessible = text;
}

// Keeps bytes and UTF-16 text in step under one index and returns that of the new line, 0 for the
// first.
int SimPlatform::ListBoxAddString(WindowHandle dialog, int controlId, const ShownText& line) {
    SimControl& list = Control(dialog, controlId);
    list.items.push_back(line.Bytes());
    list.shownItems.push_back(Shown(line));
    // Counts lines added while redrawing is on, so a test can tell whether a long fill switched it
    // off.
    if (list.redraw) ++list.linesDrawnOneByOne;
    return static_cast<int>(list.items.size() - 1);
}

void SimPlatform::SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) {
    Control(dialog, controlId).redraw = redraw;
}

int SimPlatform::ListBoxCurSel(WindowHandle dialog, int controlId) {
    return Control(dialog, controlId).selection;
}

void SimPlatform::ListBoxDeleteString(WindowHandle dialog, int controlId, int index) {
    SimControl& list = Control(dialog, controlId);
    if (index < 0 || index >= static_cast<int>(list.items.size())) return;
    list.items.erase(list.items.begin() + index);
    list.shownItems.erase(list.shownItems.begin() + index);
    // The selection stays with its line: with 4 selected, deleting 2 makes it 3, and deleting 4
    // leaves none.
    if (list.selection == index) list.selection = win::kLbErr;
    else if (list.selection > index) --list.selection;
}

std::optional<int> SimPlatform::FocusControlId(WindowHandle dialog) {
    // There is one focus for the whole program, so a dialog behind another has no focused control.
    if (focusWindow != dialog) return std::nullopt;
    return focusControl;
}

void SimPlatform::ShowWindowCommand(WindowHandle window, int command) {
    // Any command but SW_HIDE shows the window.
    Window(window).visible = command != win::kSwHide;
}

void SimPlatform::RestoreToFront(WindowHandle window) {
    SimWindow& shown = Window(window);
    shown.visible = true;
    shown.minimised = false;
    desktop.foreground = window;
}

bool SimPlatform::IsMinimised(WindowHandle window) { return Window(window).minimised; }

std::intptr_t SimPlatform::SendWindowMessage(WindowHandle window, unsigned message,
                                             std::uintptr_t wParam, std::intptr_t lParam) {
    // The icon is stored on the window and the message recorded, but the dialog's window procedure
    // does not see it.
    if (message == win::kWmSetIcon && windows.count(window)) {
        sent.push_back({window, message, wParam, lParam});
        (wParam == win::kIconBig ? Window(window).bigIcon : Window(window).smallIcon) =
            static_cast<IconHandle>(lParam);
        return 0;
    }
    return Send(window, message, wParam, lParam);
}

bool SimPlatform::AppendAboutToSystemMenu(WindowHandle window, unsigned, const ShownText& text) {
    SimWindow& shown = Window(window);
    shown.systemMenu.push_back("-");
    shown.systemMenu.push_back(text.Bytes());
    shown.shownSystemMenu.push_back(u"-");
    shown.shownSystemMenu.push_back(Shown(text));
    return true;
}

std::u16string SimPlatform::ShortPathName(const std::u16string& path) {
    const auto shortName = desktop.shortNames.find(path);
    return shortName == desktop.shortNames.end() ? path : shortName->second;
}

std::optional<OpenFileAnswer> SimPlatform::RunOpenFileDialog(const OpenFileRequest& request) {
    fileDialogs.push_back(request);
    // No answer queued means the user cancelled.
    if (fileDialogAnswers.empty()) return std::nullopt;
    auto answer = fileDialogAnswers.front();
    // As with the other queues, removed before the rest runs, so each answer serves one dialog.
    fileDialogAnswers.pop_front();
    // The real dialog leaves the current directory in the chosen file's folder unless it
    // is told not to.
    if (answer && !(request.flags & win::kOfnNoChangeDir)) {
        // "D:\Sets\a.key" has its last backslash at 7 and gives "D:\Sets"; "D:\a.key" has it at 2
        // and gives "D:\".
        const std::size_t slash = answer->pathName.find_last_of(u'\\');
        if (slash != std::u16string::npos)   // a drive's root keeps its backslash
            currentDirectory = answer->pathName.substr(0, slash == 2 ? 3 : slash);
    }
    return answer;
}

// Window handles go up in steps of 4, so handle plus 1 is no window's handle and still tells which
// window is painted.
PaintContext SimPlatform::BeginWindowPaint(WindowHandle window) { return window + 1; }

int SimPlatform::SystemMetric(int index) {
    const auto it = systemMetrics.find(index);
    return it == systemMetrics.end() ? 0 : it->second;
}

// Adding 48, half of 96, before the division does the rounding. A metric the test did not set
// stays 0 at ordinary DPI values.
int SimPlatform::SystemMetricForDpi(int index, unsigned dpi) {
    // Rounded as MulDiv rounds: 16 at 96 DPI is 20 at 120, 24 at 144 and 32 at 192.
    return (SystemMetric(index) * static_cast<int>(dpi) + 48) / 96;
}

ClientSize SimPlatform::WindowClientSize(WindowHandle window) { return Window(window).client; }

void SimPlatform::DrawIconAt(PaintContext context, int x, int y, IconHandle icon) {
    draws.push_back({context, x, y, icon});
}

IconHandle SimPlatform::LoadIconResource(unsigned id) {
    // A made-up handle that carries the identifier: 0x80 gives 0x5080, and a missing resource
    // gives 0.
    return iconResources.count(id) ? 0x5000 + id : 0;
}

std::string SimPlatform::LoadStringResource(unsigned id) {
    const auto it = stringResources.find(id);
    return it == stringResources.end() ? std::string() : it->second;
}

std::string SimPlatform::ApplicationTitle() {
    return m_codePage.AnsiFromUtf16(TitleFromModulePath(moduleFileName));
}

bool SimPlatform::ChangeCurrentDirectory(const std::u16string& path) {
    if (!DirectoryExists(path)) return false;
    currentDirectory = path;
    return true;
}

bool SimPlatform::DirectoryExists(const std::u16string& path) {
    // A path of more than three characters loses its last backslash: "D:\Sets\" is looked up as
    // "D:\Sets", while "D:\" is looked up as it stands.
    std::u16string key = path;
    // "D:\" and "D:" name the same root; other directories drop a trailing backslash.
    if (key.size() > 3 && key.back() == u'\\') key.pop_back();
    return desktop.directories.count(key) > 0;
}

void SimPlatform::ExitProcessNow(int status) {
    exitStatus = status;
    // The call must not return, so the exception carries control out of the program's code to the
    // test; the status is kept as well.
    throw SimProcessExit{status};
}

bool SimPlatform::ClaimOneCopyPerSession() {
    // A second claim by the holder itself succeeds.
    if (desktop.oneCopy && desktop.oneCopy != this) return false;
    desktop.oneCopy = this;
    return true;
}

long SimPlatform::CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                                    RegistryKey& key) {
    SimRegistryHive& hive = desktop.Hive(root);
    if (hive.denyKeyCreate) return win::kErrorAccessDenied;
    // Creates the key where it is missing and leaves the values of an existing one alone. This is
    // the view the program itself sees, never keys64.
    hive.keys[subKey];
    key = desktop.nextKey++;
    desktop.openKeys.insert(key);
    desktop.keyPaths[key] = {root, subKey};
    return win::kErrorSuccess;
}

long SimPlatform::SetStringValue(RegistryKey key, const std::string& name,
                                 const std::u16string& dataWithTerminator) {
    // Tested first, since keyPaths keeps the path of a closed key and would still find it.
    if (!desktop.openKeys.count(key)) return 6;   // ERROR_INVALID_HANDLE
    const auto& [root, path] = desktop.keyPaths[key];
    SimRegistryHive& hive = desktop.Hive(root);
    // Refused here and not at opening, so a key that opens does not promise that a value can be
    // set.
    if (hive.denyValueSet) return win::kErrorAccessDenied;
    hive.keys[path][name] = {1, dataWithTerminator};
    return win::kErrorSuccess;
}

void SimPlatform::CloseRegistryKey(RegistryKey key) { desktop.openKeys.erase(key); }

long SimPlatform::DeleteRegistryValue(RegistryRoot root, const std::string& subKey,
                                      RegistryView view, const std::string& name) {
    SimRegistryKeys& keys = desktop.Keys(root, view);
    const auto key = keys.find(subKey);
    // A missing key is reported before a refusal, but where the key is there a refusal comes
    // before a missing value.
    if (key == keys.end()) return static_cast<long>(win::kErrorFileNotFound);
    if (desktop.Hive(root).denyValueDelete) return win::kErrorAccessDenied;
    return key->second.erase(name) ? win::kErrorSuccess : static_cast<long>(win::kErrorFileNotFound);
}

std::string SimPlatform::AnsiFromUtf16(std::u16string_view text) const {
    return m_codePage.AnsiFromUtf16(text);
}

std::u16string SimPlatform::Utf16FromAnsi(std::string_view text) const {
    return m_codePage.Utf16FromAnsi(text);
}

WindowHandle SimPlatform::ControlWindow(WindowHandle dialog, int controlId) {
    // A control gets its handle when first asked for and keeps it, so repeated calls agree.
    // ControlIdOf can find only handles given out here.
    const auto [found, added] = m_controlWindows.try_emplace({dialog, controlId}, 0);
    if (added) found->second = desktop.NewWindowHandle();
    return found->second;
}

std::optional<int> SimPlatform::ControlIdOf(WindowHandle dialog, WindowHandle window) {
    for (const auto& [control, handle] : m_controlWindows)
        if (handle == window && control.first == dialog) return control.second;
    return std::nullopt;
}

std::optional<int> SimPlatform::ListBoxLineAt(WindowHandle dialog, int controlId, ScreenPoint point) {
    if (point.x < kListLeft || point.x >= kListRight || point.y < kListTop) return std::nullopt;
    const int line = (point.y - kListTop) / kListLineHeight;
    if (line >= static_cast<int>(Control(dialog, controlId).items.size())) return std::nullopt;
    return line;
}

ScreenPoint SimPlatform::ListBoxLinePlace(WindowHandle, int, int line) {
    // The lower left corner of the line, where a menu opens beneath it; ListBoxLineAt counts that
    // point to the line after.
    return {kListLeft, kListTop + (line + 1) * kListLineHeight};
}

void SimPlatform::ListBoxSetCurSel(WindowHandle dialog, int controlId, int line) {
    SimControl& list = Control(dialog, controlId);
    // A line out of range clears the selection, as -1 does.
    list.selection = line >= 0 && line < static_cast<int>(list.items.size()) ? line : win::kLbErr;
}

unsigned SimPlatform::TrackContextMenu(WindowHandle owner, ScreenPoint point,
                                       const std::vector<MenuChoice>& choices) {
    SimMenu menu{owner, point, {}, {}, {}, {}};
    for (const MenuChoice& choice : choices) {
        menu.texts.push_back(choice.text.Bytes());
        menu.shownTexts.push_back(Shown(choice.text));
        menu.commands.push_back(choice.command);
        menu.checked.push_back(choice.checked);
    }
    // Recorded before it is answered, so a menu nobody answers is seen too; 0 then means it was
    // closed without a choice.
    menus.push_back(menu);
    if (menuAnswers.empty()) return 0;
    const auto answer = std::move(menuAnswers.front());
    menuAnswers.pop_front();
    return answer(menus.back());
}

namespace {
std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
}  // namespace

std::optional<std::string> SimPlatform::ShortcutTarget(const std::string& shortcut) {
    const auto found = desktop.shortcutTargets.find(shortcut);
    if (found == desktop.shortcutTargets.end()) return std::nullopt;
    return found->second;
}

bool SimPlatform::RunsFrom(unsigned long processId, const std::string& program) {
    const auto image = desktop.processImages.find(processId);
    // An unknown process runs from no file. Both paths are folded in the same way, so the case of
    // ASCII letters does not matter.
    return image != desktop.processImages.end() && AsciiUpper(image->second) == AsciiUpper(program);
}

void SimPlatform::BringToFront(WindowHandle window) {
    broughtToFront.push_back(window);
    // The desktop's list of top-level windows, which hides the member of the same name here.
    auto& windows = desktop.topLevelWindows;
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [window](const TopLevelWindow& w) { return w.window == window; });
    if (found == windows.end()) return;
    found->minimised = false;
    // Moves the window to the front and keeps the order of the rest: A, B, C becomes C, A, B.
    // `found` then points at another window, so its fields are set before this.
    std::rotate(windows.begin(), found, found + 1);
    desktop.foreground = window;
}
