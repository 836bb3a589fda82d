// The open-file dialog, its library loaded on first use. The Unicode one: it gives the path
// of any file, whatever the ANSI code page can hold.
#include <vector>

#include "platform/AnsiText.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32FileDialogs final : public FileDialogs {
public:
    explicit Win32FileDialogs(const TextCodePages& texts) : m_texts(texts) {}
    std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) override;

private:
    // GetOpenFileNameW, loaded on first use; null when its library cannot be loaded.
    LibraryFunction OpenFileDialogFunction();

    const TextCodePages& m_texts;
    LibraryFunction m_getOpenFileName = nullptr;
};

}  // namespace

// The open-file dialog's library brings the common controls and the printer spooler with
// it, so it is loaded when a program is first chosen rather than at start, and then kept.
// By its full path in the system folder: no other folder can put a library of that name
// in its place.
LibraryFunction Win32FileDialogs::OpenFileDialogFunction() {
    if (!m_getOpenFileName) m_getOpenFileName = SystemLibraryFunction(L"comdlg32.dll", "GetOpenFileNameW");
    return m_getOpenFileName;
}

std::optional<OpenFileAnswer> Win32FileDialogs::RunOpenFileDialog(const OpenFileRequest& request) {
    using GetOpenFileNameFunction = BOOL(WINAPI*)(OPENFILENAMEW*);
    const auto getOpenFileName =
        reinterpret_cast<GetOpenFileNameFunction>(OpenFileDialogFunction());
    if (!getOpenFileName) return std::nullopt;
    // Split where the program's code page has its '|', then turned into UTF-16 whole.
    const AnsiCodePage& program = m_texts.program();
    const std::u16string filter =
        program.Utf16FromAnsi(NulSeparatedFilter(request.filter, program.LeadByteTable()));
    std::vector<wchar_t> file(32 * 1024, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Hwnd(request.owner);
    dialog.hInstance = ExecutableInstance();
    dialog.lpstrFilter = WideChars(filter);
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.Flags = request.flags | OFN_EXPLORER;
    if (!getOpenFileName(&dialog)) return std::nullopt;
    OpenFileAnswer answer;
    answer.pathName = Utf16FromWide(file.data());
    answer.fileName = Utf16FromWide(file.data() + dialog.nFileOffset);
    return answer;
}

std::unique_ptr<FileDialogs> MakeWin32FileDialogs(const TextCodePages& texts) {
    return std::make_unique<Win32FileDialogs>(texts);
}
