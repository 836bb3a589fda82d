// The programs that run: the target of a shortcut (through the shell's own shortcut
// object), the top-level windows, the file a process runs from, and the foreground.
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/WindowsApi.h"

#include <shobjidl.h>

namespace {

// Long enough for any path Windows gives.
constexpr DWORD kPathUnits = 32768;

class Win32RunningPrograms final : public RunningPrograms {
public:
    explicit Win32RunningPrograms(const AnsiCodePage& codePage) : m_codePage(codePage) {}

    std::optional<std::string> ShortcutTarget(const std::string& shortcut) override;
    std::vector<TopLevelWindow> TopLevelWindows() override;
    bool RunsFrom(unsigned long processId, const std::string& program) override;
    void BringToFront(WindowHandle window) override;
    void AllowAnyToSetForeground() override { AllowSetForegroundWindow(ASFW_ANY); }

private:
    // The UTF-16 form of an ANSI text; nothing when it is no exact form of it.
    std::optional<std::u16string> Exact(const std::string& ansi) const;
    // The ANSI name of a path; nothing when the ANSI code page cannot hold it (a target
    // that is then compared with no program: the shortcut is opened).
    std::optional<std::string> AnsiName(const std::u16string& path) const;
    bool ComReady();

    const AnsiCodePage& m_codePage;
    HRESULT(WINAPI* m_coCreateInstance)(REFCLSID, LPUNKNOWN, DWORD, REFIID, void**) = nullptr;
    bool m_comTried = false;
    // The program last asked about, in the form its paths are compared in.
    std::string m_program;
    std::u16string m_programPath;
};

// The path in full, with the long names of its folders and file where they exist (a
// process's path names them so): the form two paths of one file share.
std::u16string ComparablePath(const std::u16string& path) {
    std::u16string full(kPathUnits, u'\0');
    DWORD length = GetFullPathNameW(WideChars(path), kPathUnits, WideChars(full), nullptr);
    if (length == 0 || length >= kPathUnits) return path;
    full.resize(length);
    std::u16string longPath(kPathUnits, u'\0');
    length = GetLongPathNameW(WideChars(full), WideChars(longPath), kPathUnits);
    if (length == 0 || length >= kPathUnits) return full;
    longPath.resize(length);
    return longPath;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM collected) {
    TopLevelWindow found;
    found.window = reinterpret_cast<WindowHandle>(window);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    found.processId = processId;
    found.visible = IsWindowVisible(window) != FALSE;
    found.minimised = IsIconic(window) != FALSE;
    found.toolWindow = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    found.owned = GetWindow(window, GW_OWNER) != nullptr;
    reinterpret_cast<std::vector<TopLevelWindow>*>(collected)->push_back(found);
    return TRUE;
}

}  // namespace

std::optional<std::string> Win32RunningPrograms::AnsiName(const std::u16string& path) const {
    std::string ansi = m_codePage.AnsiFromUtf16(path);
    if (m_codePage.Utf16FromAnsi(ansi) != path) return std::nullopt;
    return ansi;
}

std::optional<std::u16string> Win32RunningPrograms::Exact(const std::string& ansi) const {
    std::u16string wide = m_codePage.Utf16FromAnsi(ansi);
    if (m_codePage.AnsiFromUtf16(wide) != ansi) return std::nullopt;
    return wide;
}

// The thread stays in its apartment until the process ends, as for the screen readers.
bool Win32RunningPrograms::ComReady() {
    if (m_comTried) return m_coCreateInstance != nullptr;
    m_comTried = true;
    const HMODULE ole32 = SystemLibrary(L"ole32.dll");
    const auto coInitializeEx =
        reinterpret_cast<HRESULT(WINAPI*)(void*, DWORD)>(FunctionOf(ole32, "CoInitializeEx"));
    const auto coCreateInstance =
        reinterpret_cast<decltype(m_coCreateInstance)>(FunctionOf(ole32, "CoCreateInstance"));
    if (!coInitializeEx || !coCreateInstance) return false;
    // Already in an apartment of another kind still lets the thread make the object.
    const HRESULT joined = coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(joined) && joined != RPC_E_CHANGED_MODE) return false;
    m_coCreateInstance = coCreateInstance;
    return true;
}

std::optional<std::string> Win32RunningPrograms::ShortcutTarget(const std::string& shortcut) {
    const std::optional<std::u16string> path = Exact(shortcut);
    if (!path || !ComReady()) return std::nullopt;
    IShellLinkW* link = nullptr;
    if (FAILED(m_coCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link))) ||
        !link)
        return std::nullopt;
    std::optional<std::string> target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) && file) {
        // Only read: no Resolve, which would search the disk for a target that has moved.
        if (SUCCEEDED(file->Load(WideChars(*path), STGM_READ))) {
            std::u16string units(kPathUnits, u'\0');
            if (link->GetPath(WideChars(units), static_cast<int>(kPathUnits), nullptr, 0) == S_OK) {
                units.resize(units.find(u'\0'));
                if (!units.empty()) target = AnsiName(units);
            }
        }
        file->Release();
    }
    link->Release();
    return target;
}

std::vector<TopLevelWindow> Win32RunningPrograms::TopLevelWindows() {
    std::vector<TopLevelWindow> windows;
    // From the top of the Z order: the window used last comes first.
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool Win32RunningPrograms::RunsFrom(unsigned long processId, const std::string& program) {
    if (program != m_program || m_programPath.empty()) {
        const std::optional<std::u16string> path = Exact(program);
        if (!path) return false;
        m_program = program;
        m_programPath = ComparablePath(*path);
    }
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return false;
    std::u16string image(kPathUnits, u'\0');
    DWORD length = kPathUnits;
    const bool asked = QueryFullProcessImageNameW(process, 0, WideChars(image), &length) != FALSE;
    CloseHandle(process);
    if (!asked) return false;
    image.resize(length);
    const std::u16string imagePath = ComparablePath(image);
    return CompareStringOrdinal(WideChars(imagePath), static_cast<int>(imagePath.size()),
                                WideChars(m_programPath), static_cast<int>(m_programPath.size()),
                                TRUE) == CSTR_EQUAL;
}

void Win32RunningPrograms::BringToFront(WindowHandle window) {
    const HWND hwnd = Hwnd(window);
    if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    // A program with an open dialog goes on in the dialog, as from the taskbar.
    const HWND popup = GetLastActivePopup(hwnd);
    SetForegroundWindow(popup && IsWindowVisible(popup) ? popup : hwnd);
}

std::unique_ptr<RunningPrograms> MakeWin32RunningPrograms(const AnsiCodePage& codePage) {
    return std::make_unique<Win32RunningPrograms>(codePage);
}
