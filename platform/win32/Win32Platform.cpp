#include "platform/win32/Win32Platform.h"

#include <cstdlib>
#include <vector>

#include "platform/win32/AnsiText.h"
#include "platform/win32/ShellNotifyRecord.h"
#include "platform/win32/WindowsApi.h"

struct Win32Platform::OpenPaint {
    PAINTSTRUCT paint{};
};

namespace {

HWND Hwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// An ANSI copy into a buffer that is too small stops short of a double-byte character
// that does not fit, so only two bytes to spare prove that nothing was cut.
bool MayBeCut(int copied, std::size_t bufferSize) {
    return static_cast<std::size_t>(copied) + 2 >= bufferSize;
}

// The Win32 error behind a failed ShellExecuteEx. Its SE_ERR code (in hInstApp) comes
// first: Wine leaves an unrelated last error behind some failures (ERROR_BAD_EXE_FORMAT
// when no program is associated with the file).
unsigned long ShellFailureError(int shellError, DWORD lastError) {
    switch (shellError) {
    case 0:
    case SE_ERR_OOM: return ERROR_NOT_ENOUGH_MEMORY;
    case SE_ERR_FNF: return ERROR_FILE_NOT_FOUND;
    case SE_ERR_PNF: return ERROR_PATH_NOT_FOUND;
    case SE_ERR_ACCESSDENIED: return ERROR_ACCESS_DENIED;
    case ERROR_BAD_FORMAT: return ERROR_BAD_FORMAT;
    case SE_ERR_SHARE: return ERROR_SHARING_VIOLATION;
    case SE_ERR_ASSOCINCOMPLETE:
    case SE_ERR_NOASSOC: return ERROR_NO_ASSOCIATION;
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY: return ERROR_DDE_FAIL;
    case SE_ERR_DLLNOTFOUND: return ERROR_DLL_NOT_FOUND;
    default: return lastError != ERROR_SUCCESS ? lastError : ERROR_OPEN_FAILED;
    }
}

}  // namespace

// The system's lead bytes, asked once: every parse and command line after uses the table.
Win32Platform::Win32Platform() {
    for (int byte = 0; byte < 256; ++byte)
        m_leadBytes[byte] = IsDBCSLeadByte(static_cast<BYTE>(byte)) != FALSE;
}
Win32Platform::~Win32Platform() {
    if (m_oneCopyClaim) CloseHandle(m_oneCopyClaim);
}

bool Win32Platform::RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                                         unsigned virtualKey) {
    return RegisterHotKey(Hwnd(window), id, modifiers, virtualKey) != FALSE;
}

void Win32Platform::UnregisterGlobalHotKey(WindowHandle window, int id) {
    UnregisterHotKey(Hwnd(window), id);
}

unsigned long Win32Platform::OpenWithShell(WindowHandle owner, const std::string& file) {
    SHELLEXECUTEINFOA open{};
    open.cbSize = sizeof open;
    open.fMask = SEE_MASK_FLAG_NO_UI;   // the caller tells the user, once
    open.hwnd = Hwnd(owner);
    open.lpVerb = "open";
    open.lpFile = file.c_str();
    open.lpParameters = "";
    open.lpDirectory = "";
    open.nShow = SW_SHOW;
    if (ShellExecuteExA(&open)) return ERROR_SUCCESS;
    const DWORD lastError = GetLastError();
    return ShellFailureError(static_cast<int>(reinterpret_cast<INT_PTR>(open.hInstApp)), lastError);
}

std::string Win32Platform::SystemErrorText(unsigned long error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length && text ? std::string(text, length) : std::string();
    LocalFree(text);
    // The system's texts end in CR LF; trailing blanks are no part of the reason either.
    const std::size_t end = message.find_last_not_of("\r\n ");
    message.resize(end == std::string::npos ? 0 : end + 1);
    return message;
}

bool Win32Platform::IsKeyDown(unsigned virtualKey) {
    return GetAsyncKeyState(static_cast<int>(virtualKey)) < 0;
}

void Win32Platform::AddNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record);
    Shell_NotifyIconA(NIM_ADD, data.data());
}

void Win32Platform::ModifyNotifyIcon(const TrayIconRecord& record) {
    ShellNotifyRecord data(record);
    Shell_NotifyIconA(NIM_MODIFY, data.data());
}

void Win32Platform::DeleteNotifyIcon(WindowHandle window, unsigned id) {
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = Hwnd(window);
    data.uID = id;
    Shell_NotifyIconA(NIM_DELETE, &data);
}

unsigned Win32Platform::TaskbarCreatedMessage() {
    if (!m_taskbarCreated) m_taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    return m_taskbarCreated;
}

int Win32Platform::ShowMessageBox(WindowHandle owner, const std::string& text, const char* caption,
                                  unsigned type) {
    return MessageBoxA(Hwnd(owner), text.c_str(), caption, type);
}

int Win32Platform::RunModal(DialogClient& dialog, int templateId, WindowHandle owner) {
    return m_modal.Run(dialog, templateId, owner);
}

void Win32Platform::EndModal(WindowHandle dialog, int result) { m_modal.End(dialog, result); }

bool Win32Platform::HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) {
    if (!dialog) return false;
    MSG msg{};
    msg.hwnd = Hwnd(message.window);
    msg.message = message.message;
    msg.wParam = message.wParam;
    msg.lParam = message.lParam;
    // The message is the one the loop has just taken, so these are its time and place.
    msg.time = static_cast<DWORD>(GetMessageTime());
    const DWORD position = GetMessagePos();
    msg.pt.x = static_cast<short>(LOWORD(position));
    msg.pt.y = static_cast<short>(HIWORD(position));
    return IsDialogMessageA(Hwnd(dialog), &msg) != FALSE;
}

std::string Win32Platform::ControlText(WindowHandle dialog, int controlId) {
    const HWND control = GetDlgItem(Hwnd(dialog), controlId);
    if (!control) return {};
    // The length is an upper bound for ANSI text; grow anyway while the text may be cut.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 2, '\0');
    for (;;) {
        const int copied = GetDlgItemTextA(Hwnd(dialog), controlId, text.data(), static_cast<int>(text.size()));
        if (!MayBeCut(copied, text.size())) {
            text.resize(static_cast<std::size_t>(copied));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

void Win32Platform::SetControlText(WindowHandle dialog, int controlId, const std::string& text) {
    SetDlgItemTextA(Hwnd(dialog), controlId, text.c_str());
}

int Win32Platform::ListBoxAddString(WindowHandle dialog, int controlId, const std::string& text) {
    return static_cast<int>(SendDlgItemMessageA(Hwnd(dialog), controlId, LB_ADDSTRING, 0,
                                                reinterpret_cast<LPARAM>(text.c_str())));
}

int Win32Platform::ListBoxCurSel(WindowHandle dialog, int controlId) {
    return static_cast<int>(SendDlgItemMessageA(Hwnd(dialog), controlId, LB_GETCURSEL, 0, 0));
}

void Win32Platform::ListBoxDeleteString(WindowHandle dialog, int controlId, int index) {
    SendDlgItemMessageA(Hwnd(dialog), controlId, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void Win32Platform::SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) {
    const HWND list = GetDlgItem(Hwnd(dialog), controlId);
    if (!list) return;
    SendMessageA(list, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
    // Turned on again, the list shows nothing new until it is painted.
    if (redraw) InvalidateRect(list, nullptr, TRUE);
}

std::optional<int> Win32Platform::FocusControlId(WindowHandle dialog) {
    const HWND focus = GetFocus();
    if (!focus) return std::nullopt;
    if (focus != Hwnd(dialog) && !IsChild(Hwnd(dialog), focus)) return std::nullopt;
    return GetDlgCtrlID(focus);
}

void Win32Platform::ShowWindowCommand(WindowHandle window, int command) {
    ShowWindow(Hwnd(window), command);
}

bool Win32Platform::IsMinimised(WindowHandle window) { return IsIconic(Hwnd(window)) != FALSE; }

std::intptr_t Win32Platform::SendWindowMessage(WindowHandle window, unsigned message,
                                               std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessageA(Hwnd(window), message, wParam, lParam);
}

void Win32Platform::PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
    PostMessageA(Hwnd(window), message, wParam, lParam);
}

void Win32Platform::StartWindowTimer(WindowHandle window, unsigned id, unsigned milliseconds) {
    SetTimer(Hwnd(window), id, milliseconds, nullptr);
}

void Win32Platform::StopWindowTimer(WindowHandle window, unsigned id) { KillTimer(Hwnd(window), id); }

bool Win32Platform::AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                            const std::string& text) {
    const HMENU menu = GetSystemMenu(Hwnd(window), FALSE);
    if (!menu) return false;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, command, text.c_str());
    return true;
}

// The open-file dialog's library brings the common controls and the printer spooler with
// it, so it is loaded when a program is first chosen rather than at start, and then kept.
// By its full path in the system folder: no other folder can put a library of that name
// in its place.
Win32Platform::LibraryFunction Win32Platform::OpenFileDialogFunction() {
    if (m_getOpenFileName) return m_getOpenFileName;
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) return nullptr;
    const HMODULE library = LoadLibraryA((std::string(folder, length) + "\\comdlg32.dll").c_str());
    if (!library) return nullptr;
    m_getOpenFileName =
        reinterpret_cast<LibraryFunction>(GetProcAddress(library, "GetOpenFileNameA"));
    return m_getOpenFileName;
}

std::optional<OpenFileAnswer> Win32Platform::RunOpenFileDialog(const OpenFileRequest& request) {
    using GetOpenFileNameFunction = BOOL(WINAPI*)(OPENFILENAMEA*);
    const auto getOpenFileName =
        reinterpret_cast<GetOpenFileNameFunction>(OpenFileDialogFunction());
    if (!getOpenFileName) return std::nullopt;
    const std::string filter = NulSeparatedFilter(request.filter, m_leadBytes);
    std::vector<char> file(32 * 1024, '\0');
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Hwnd(request.owner);
    dialog.hInstance = Instance();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.Flags = request.flags | OFN_EXPLORER;
    if (!getOpenFileName(&dialog)) return std::nullopt;
    OpenFileAnswer answer;
    answer.pathName = file.data();
    answer.fileName = file.data() + dialog.nFileOffset;
    return answer;
}

void Win32Platform::ShowHelp(WindowHandle window) {
    const std::optional<std::string> module = ModuleFileName();
    if (!module) return;
    WinHelpA(Hwnd(window), HelpPathFromModulePath(*module, m_leadBytes).c_str(), HELP_FINDER, 0);
}

bool Win32Platform::AnyModifierDown() {
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

PaintContext Win32Platform::BeginWindowPaint(WindowHandle window) {
    auto open = std::make_unique<OpenPaint>();
    const HDC context = BeginPaint(Hwnd(window), &open->paint);
    if (!context) return 0;
    const auto key = reinterpret_cast<PaintContext>(context);
    m_paints[key] = std::move(open);
    return key;
}

void Win32Platform::EndWindowPaint(WindowHandle window, PaintContext context) {
    const auto open = m_paints.find(context);
    if (open == m_paints.end()) return;
    EndPaint(Hwnd(window), &open->second->paint);
    m_paints.erase(open);
}

int Win32Platform::SystemMetric(int index) { return GetSystemMetrics(index); }

unsigned Win32Platform::WindowDpi(WindowHandle window) { return m_dpi.WindowDpi(window); }

int Win32Platform::SystemMetricForDpi(int index, unsigned dpi) {
    return m_dpi.SystemMetricForDpi(index, dpi);
}

ClientSize Win32Platform::WindowClientSize(WindowHandle window) {
    RECT client{};
    GetClientRect(Hwnd(window), &client);
    return ClientSize{client.right - client.left, client.bottom - client.top};
}

void Win32Platform::DrawIconAt(PaintContext context, int x, int y, IconHandle icon) {
    DrawIcon(reinterpret_cast<HDC>(context), x, y, reinterpret_cast<HICON>(icon));
}

IconHandle Win32Platform::LoadIconResource(unsigned id) {
    return reinterpret_cast<IconHandle>(LoadIconA(Instance(), MAKEINTRESOURCEA(id)));
}

std::string Win32Platform::LoadStringResource(unsigned id) {
    std::string text(256, '\0');
    for (;;) {
        const int copied = LoadStringA(Instance(), id, text.data(), static_cast<int>(text.size()));
        if (copied <= 0) return {};
        if (!MayBeCut(copied, text.size())) {
            text.resize(static_cast<std::size_t>(copied));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

std::string Win32Platform::ApplicationTitle() {
    const std::optional<std::string> module = ModuleFileName();
    return module ? TitleFromModulePath(*module, m_leadBytes) : std::string();
}

std::optional<std::string> Win32Platform::ModuleFileName() {
    // MAX_PATH counts UTF-16 units; the ANSI path of Chinese folders can be twice as long.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;
        if (!MayBeCut(static_cast<int>(length), path.size())) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::optional<std::string> Win32Platform::CurrentDirectory() {
    DWORD size = GetCurrentDirectoryA(0, nullptr);
    while (size != 0) {
        std::string directory(size, '\0');
        const DWORD length = GetCurrentDirectoryA(size, directory.data());
        if (length == 0) break;
        if (length < size) {
            directory.resize(length);
            return directory;
        }
        size = length;   // changed between the two calls
    }
    return std::nullopt;
}

bool Win32Platform::ChangeCurrentDirectory(const std::string& path) {
    return SetCurrentDirectoryA(path.c_str()) != FALSE;
}

bool Win32Platform::DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string Win32Platform::CommandLineArguments() {
    return std::string(ArgumentsAfterProgramName(GetCommandLineA(), m_leadBytes));
}

void Win32Platform::ExitProcessNow(int status) { std::exit(status); }
