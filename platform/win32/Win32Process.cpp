// The running program: its executable and title, the current directory, the command
// line, its help file, and the run time's exit. Its own paths and command line go through
// the "W" functions: UTF-16, whatever the ANSI code page can hold.
#include <cstdlib>

#include "platform/ProgramPaths.h"
#include "platform/win32/GrowingText.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

// Answers questions about the running program by asking Windows afresh on each call; nothing is
// cached. The executable's path is the root of two other answers, the title and the help file,
// which are both derived from it. The code page is used for the title alone and is held by
// reference, so it must outlive this object.
class Win32Process final : public Process {
public:
    explicit Win32Process(const AnsiCodePage& codePage) : m_codePage(codePage) {}
    std::string ApplicationTitle() override;
    std::optional<std::u16string> ModuleFileName() override;
    std::optional<std::u16string> CurrentDirectory() override;
    bool ChangeCurrentDirectory(const std::u16string& path) override;
    bool DirectoryExists(const std::u16string& path) override;
    std::u16string CommandLineArguments() override;
    void ShowHelp(WindowHandle window) override;
    [[noreturn]] void ExitProcessNow(int status) override;

private:
    const AnsiCodePage& m_codePage;
};

}  // namespace

std::string Win32Process::ApplicationTitle() {
    const std::optional<std::u16string> module = ModuleFileName();
    // Without a module path the title is empty.
    return module ? m_codePage.AnsiFromUtf16(TitleFromModulePath(*module)) : std::string();
}

std::optional<std::u16string> Win32Process::ModuleFileName() {
    std::u16string path(MAX_PATH, u'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(path.size());
        const DWORD length = GetModuleFileNameW(nullptr, WideChars(path), size);
        // 0 means failure; a length below the buffer's size means the whole path and its
        // terminator fitted.
        if (length == 0) return std::nullopt;
        // A path cut to the buffer fills it.
        if (length < size) {
            path.resize(length);
            return path;
        }
        // Windows does not say how much room it needs, so the buffer doubles: 260, 520, 1040 and
        // so on.
        path.resize(path.size() * 2);
    }
}

std::optional<std::u16string> Win32Process::CurrentDirectory() {
    return GrowingText([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
}

bool Win32Process::ChangeCurrentDirectory(const std::u16string& path) {
    return SetCurrentDirectoryW(WideChars(path)) != FALSE;
}

bool Win32Process::DirectoryExists(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(WideChars(path));
    // A file of that name does not count, nor does a path whose attributes cannot be read.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::u16string Win32Process::CommandLineArguments() {
    return std::u16string(ArgumentsAfterProgramName(Utf16FromWide(GetCommandLineW())));
}

void Win32Process::ShowHelp(WindowHandle window) {
    const std::optional<std::u16string> module = ModuleFileName();
    if (!module) return;
    WinHelpW(Hwnd(window), WideChars(HelpPathFromModulePath(*module)), HELP_FINDER, 0);
}

// Runs exit handlers and static destructors, but not the destructors of locals still on the stack.
void Win32Process::ExitProcessNow(int status) { std::exit(status); }

std::unique_ptr<Process> MakeWin32Process(const AnsiCodePage& codePage) {
    return std::make_unique<Win32Process>(codePage);
}
