#pragma once
// The one door to the window system, the shell, files and the registry. platform/win32
// implements it with the real calls, platform/sim with a simulated desktop for the host
// tests. Method names avoid the Win32 names that <windows.h> turns into macros.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CDialog;

using WindowHandle = std::uintptr_t;   // 0: no window
using IconHandle = std::uintptr_t;     // 0: no icon
using RegistryKey = std::uintptr_t;    // an open registry key
using PaintContext = std::uintptr_t;   // the device context of one paint

// A message as the modal loop takes it from the queue, before dispatch.
struct QueuedMessage {
    WindowHandle window = 0;
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// The notification-area icon record, the fields the program fills.
struct TrayIconRecord {
    WindowHandle window = 0;
    unsigned id = 0;
    unsigned flags = 0;
    unsigned callbackMessage = 0;
    unsigned iconResource = 0;   // loaded at 16 x 16, handed to the shell, destroyed after
    std::string tip;             // cut to 63 bytes and a terminator
};

struct OpenFileRequest {
    WindowHandle owner = 0;
    std::string filter;          // fields separated by '|', ending in "||"
    unsigned flags = 0;          // the caller's OFN_ flags
};

struct OpenFileAnswer {
    std::string pathName;        // full path
    std::string fileName;        // name and extension
};

struct ClientSize {
    int width = 0;
    int height = 0;
};

// Converts between the ANSI code page and UTF-16, for profile files with a byte-order mark.
class AnsiCodePage {
public:
    virtual ~AnsiCodePage() = default;
    virtual std::string AnsiFromUtf16(std::u16string_view text) const = 0;
    virtual std::u16string Utf16FromAnsi(std::string_view text) const = 0;
};

class Platform : public AnsiCodePage {
public:
    ~Platform() override = default;

    // Hotkeys: modifiers are MOD_ flags; true when the combination was registered.
    virtual bool RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                                      unsigned virtualKey) = 0;
    virtual void UnregisterGlobalHotKey(WindowHandle window, int id) = 0;

    // Shell: ShellExecute with "open", empty parameters and directory, SW_SHOW.
    virtual void OpenWithShell(WindowHandle owner, const std::string& file) = 0;
    virtual void AddNotifyIcon(const TrayIconRecord& record) = 0;
    virtual void DeleteNotifyIcon(WindowHandle window, unsigned id) = 0;
    // The message the shell broadcasts when the taskbar is created anew.
    virtual unsigned TaskbarCreatedMessage() = 0;

    // Files, by a path relative to the current directory or absolute.
    enum class FileRead { Read, Missing, Failed };
    virtual FileRead ReadFileContent(const std::string& path, std::string& content) = 0;
    // Writes the whole content beside the file, flushes it, then puts it in the file's
    // place in one step. False, with the old file untouched, on any failure.
    virtual bool ReplaceFileContent(const std::string& path, const std::string& content) = 0;

    // Message box, modal; caption may be null. Returns the IDxxx answer.
    virtual int ShowMessageBox(WindowHandle owner, const std::string& text,
                               const char* caption, unsigned type) = 0;

    // The modal run of a dialog: creates the window from the template, disables the owner,
    // pumps messages through CDialog::PreTranslateMessage and CDialog::WindowProcedure until
    // EndModal, destroys the window and returns the result (-1 when it could not start).
    virtual int RunModal(CDialog& dialog, int templateId, WindowHandle owner) = 0;
    virtual void EndModal(WindowHandle dialog, int result) = 0;
    // The dialog manager's keys (Tab, Enter, Escape); true when it took the message.
    virtual bool HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) = 0;

    // Controls of a dialog, by identifier.
    virtual std::string ControlText(WindowHandle dialog, int controlId) = 0;
    virtual void SetControlText(WindowHandle dialog, int controlId, const std::string& text) = 0;
    virtual int ListBoxAddString(WindowHandle dialog, int controlId, const std::string& text) = 0;
    virtual int ListBoxCurSel(WindowHandle dialog, int controlId) = 0;
    virtual void ListBoxDeleteString(WindowHandle dialog, int controlId, int index) = 0;
    // The control identifier of the window with the keyboard focus, if it is a child of
    // the dialog; nothing when no window has the focus.
    virtual std::optional<int> FocusControlId(WindowHandle dialog) = 0;

    // Windows.
    virtual void ShowWindowCommand(WindowHandle window, int command) = 0;
    virtual bool IsMinimised(WindowHandle window) = 0;
    virtual std::intptr_t SendWindowMessage(WindowHandle window, unsigned message,
                                            std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // Appends a separator and a string item to the system menu; false when there is none.
    virtual bool AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                         const std::string& text) = 0;
    virtual std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) = 0;
    virtual void ShowHelp(WindowHandle window) = 0;
    // True while Shift, Ctrl or Alt is held.
    virtual bool AnyModifierDown() = 0;

    // Painting.
    virtual PaintContext BeginWindowPaint(WindowHandle window) = 0;
    virtual void EndWindowPaint(WindowHandle window, PaintContext context) = 0;
    virtual int SystemMetric(int index) = 0;
    virtual ClientSize WindowClientSize(WindowHandle window) = 0;
    virtual void DrawIconAt(PaintContext context, int x, int y, IconHandle icon) = 0;

    // Resources.
    virtual IconHandle LoadIconResource(unsigned id) = 0;   // standard (large) size
    virtual std::string LoadStringResource(unsigned id) = 0;

    // The process.
    virtual std::string ApplicationTitle() = 0;              // exe name without extension
    virtual std::optional<std::string> ModuleFileName() = 0; // full path of the executable
    virtual std::optional<std::string> CurrentDirectory() = 0;
    virtual bool ChangeCurrentDirectory(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual std::string CommandLineArguments() = 0;          // the command line after the program
    [[noreturn]] virtual void ExitProcessNow(int status) = 0; // the run time's exit

    // Registry, HKEY_LOCAL_MACHINE only: Win32 error codes, 0 is success.
    virtual long CreateMachineKey(const std::string& subKey, RegistryKey& key) = 0;
    virtual long SetStringValue(RegistryKey key, const std::string& name,
                                const std::string& dataWithTerminator) = 0;
    virtual void CloseRegistryKey(RegistryKey key) = 0;
};
