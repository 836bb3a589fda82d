// The open-file dialog, its library loaded on first use.
#include <vector>

#include "platform/AnsiText.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32FileDialogs final : public FileDialogs {
public:
    explicit Win32FileDialogs(const LeadBytes& lead) : m_leadBytes(lead) {}
    std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) override;

private:
    // GetOpenFileNameA, loaded on first use; null when its library cannot be loaded.
    LibraryFunction OpenFileDialogFunction();

    const LeadBytes& m_leadBytes;
    LibraryFunction m_getOpenFileName = nullptr;
};

}  // namespace

// The open-file dialog's library brings the common controls and the printer spooler with
// it, so it is loaded when a program is first chosen rather than at start, and then kept.
// By its full path in the system folder: no other folder can put a library of that name
// in its place.
LibraryFunction Win32FileDialogs::OpenFileDialogFunction() {
    if (!m_getOpenFileName) m_getOpenFileName = SystemLibraryFunction(L"comdlg32.dll", "GetOpenFileNameA");
    return m_getOpenFileName;
}

std::optional<OpenFileAnswer> Win32FileDialogs::RunOpenFileDialog(const OpenFileRequest& request) {
    using GetOpenFileNameFunction = BOOL(WINAPI*)(OPENFILENAMEA*);
    const auto getOpenFileName =
        reinterpret_cast<GetOpenFileNameFunction>(OpenFileDialogFunction());
    if (!getOpenFileName) return std::nullopt;
    const std::string filter = NulSeparatedFilter(request.filter, m_leadBytes);
    std::vector<char> file(32 * 1024, '\0');
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Hwnd(request.owner);
    dialog.hInstance = ExecutableInstance();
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

std::unique_ptr<FileDialogs> MakeWin32FileDialogs(const LeadBytes& lead) {
    return std::make_unique<Win32FileDialogs>(lead);
}
