// Opening a file through the shell, and the system's texts of Win32 errors.
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32Shell final : public Shell {
public:
    unsigned long OpenWithShell(WindowHandle owner, const std::string& file) override;
    std::string SystemErrorText(unsigned long error) override;

private:
    LibraryFunction m_shellExecuteEx = nullptr;   // shell32's, loaded on first use
};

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

unsigned long Win32Shell::OpenWithShell(WindowHandle owner, const std::string& file) {
    SHELLEXECUTEINFOA open{};
    open.cbSize = sizeof open;
    open.fMask = SEE_MASK_FLAG_NO_UI;   // the caller tells the user, once
    open.hwnd = Hwnd(owner);
    open.lpVerb = "open";
    open.lpFile = file.c_str();
    open.lpParameters = "";
    open.lpDirectory = "";
    open.nShow = SW_SHOW;
    if (!m_shellExecuteEx) m_shellExecuteEx = SystemLibraryFunction(L"shell32.dll", "ShellExecuteExA");
    using ShellExecuteExCall = BOOL(WINAPI*)(SHELLEXECUTEINFOA*);
    const auto shellExecuteEx = reinterpret_cast<ShellExecuteExCall>(m_shellExecuteEx);
    if (!shellExecuteEx) return ERROR_DLL_NOT_FOUND;
    if (shellExecuteEx(&open)) return ERROR_SUCCESS;
    const DWORD lastError = GetLastError();
    return ShellFailureError(static_cast<int>(reinterpret_cast<INT_PTR>(open.hInstApp)), lastError);
}

std::string Win32Shell::SystemErrorText(unsigned long error) {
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

std::unique_ptr<Shell> MakeWin32Shell() { return std::make_unique<Win32Shell>(); }
