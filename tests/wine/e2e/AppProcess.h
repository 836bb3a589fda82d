#pragma once
// A program under test, started as its user would start it: CreateProcess in a chosen
// working directory. The process is ended when the object goes, if it still runs. Paths in
// the ANSI code page, or in UTF-16 for names it cannot hold.

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

#include "tests/wine/support/Polling.h"

namespace e2e {

class AppProcess {
public:
    // Starts `exePath` with the command line `"exePath" arguments` in `workingDirectory`.
    // Throws when the process cannot be created.
    AppProcess(const std::string& exePath, const std::string& workingDirectory,
               const std::string& arguments = "");
    AppProcess(const std::wstring& exePath, const std::wstring& workingDirectory);
    // Starts a process from a full command line, as the shell does with a Run entry.
    static AppProcess FromCommandLine(const std::string& commandLine,
                                      const std::string& workingDirectory);
    static AppProcess FromCommandLine(const std::wstring& commandLine,
                                      const std::wstring& workingDirectory);
    ~AppProcess();
    AppProcess(AppProcess&& other) noexcept;
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;
    AppProcess& operator=(AppProcess&&) = delete;

    DWORD id() const { return m_info.dwProcessId; }
    bool IsRunning() const;
    // True when the process ended within the limit.
    bool WaitForExit(unsigned long limitMs = kPatienceMs) const;
    // The exit status once the process has ended.
    std::optional<DWORD> ExitCode() const;
    void Terminate();

private:
    struct FromCommandLineTag {};
    AppProcess(FromCommandLineTag, const std::wstring& commandLine,
               const std::wstring& workingDirectory);
    void Create(const std::wstring& commandLine, const std::wstring& workingDirectory);

    PROCESS_INFORMATION m_info{};
};

}  // namespace e2e
