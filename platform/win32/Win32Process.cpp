// The running program: its executable and title, the current directory, the command
// line, its help file, and the run time's exit.
#include <cstdlib>

#include "platform/win32/AnsiText.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32Process final : public Process {
public:
    explicit Win32Process(const LeadBytes& lead) : m_leadBytes(lead) {}
    std::string ApplicationTitle() override;
    std::optional<std::string> ModuleFileName() override;
    std::optional<std::string> CurrentDirectory() override;
    bool ChangeCurrentDirectory(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    std::string CommandLineArguments() override;
    void ShowHelp(WindowHandle window) override;
    [[noreturn]] void ExitProcessNow(int status) override;

private:
    const LeadBytes& m_leadBytes;
};

}  // namespace

std::string Win32Process::ApplicationTitle() {
    const std::optional<std::string> module = ModuleFileName();
    return module ? TitleFromModulePath(*module, m_leadBytes) : std::string();
}

std::optional<std::string> Win32Process::ModuleFileName() {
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

std::optional<std::string> Win32Process::CurrentDirectory() {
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

bool Win32Process::ChangeCurrentDirectory(const std::string& path) {
    return SetCurrentDirectoryA(path.c_str()) != FALSE;
}

bool Win32Process::DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string Win32Process::CommandLineArguments() {
    return std::string(ArgumentsAfterProgramName(GetCommandLineA(), m_leadBytes));
}

void Win32Process::ShowHelp(WindowHandle window) {
    const std::optional<std::string> module = ModuleFileName();
    if (!module) return;
    WinHelpA(Hwnd(window), HelpPathFromModulePath(*module, m_leadBytes).c_str(), HELP_FINDER, 0);
}

void Win32Process::ExitProcessNow(int status) { std::exit(status); }

std::unique_ptr<Process> MakeWin32Process(const LeadBytes& lead) {
    return std::make_unique<Win32Process>(lead);
}
