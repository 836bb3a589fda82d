/*
 * Starts a process and owns its two handles until destruction. Each way of starting one ends in
 * Create, the narrow-string forms converting to UTF-16 first. Create fills m_info, which the
 * waiting, exit code and termination methods read; a null hProcess there marks an object that has
 * been moved from.
 */
#include "AppProcess.h"

#include <stdexcept>
#include <vector>

#include "tests/wine/support/WideText.h"

namespace e2e {

AppProcess::AppProcess(const std::string& exePath, const std::string& workingDirectory,
                       const std::string& arguments) {
    std::string commandLine = "\"" + exePath + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    Create(WideFromAnsi(commandLine), WideFromAnsi(workingDirectory));
}

AppProcess::AppProcess(const std::wstring& exePath, const std::wstring& workingDirectory) {
    Create(L"\"" + exePath + L"\"", workingDirectory);
}

AppProcess::AppProcess(FromCommandLineTag, const std::wstring& commandLine,
                       const std::wstring& workingDirectory) {
    Create(commandLine, workingDirectory);
}

AppProcess AppProcess::FromCommandLine(const std::string& commandLine,
                                       const std::string& workingDirectory) {
    return FromCommandLine(WideFromAnsi(commandLine), WideFromAnsi(workingDirectory));
}

AppProcess AppProcess::FromCommandLine(const std::wstring& commandLine,
                                       const std::wstring& workingDirectory) {
    return AppProcess(FromCommandLineTag{}, commandLine, workingDirectory);
}

void AppProcess::Create(const std::wstring& commandLine, const std::wstring& workingDirectory) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line it is given, so it gets a writable copy with
    // its own terminating zero.
    std::vector<wchar_t> mutableLine(commandLine.begin(), commandLine.end());
    mutableLine.push_back(L'\0');
    // With no application name, the program is the first token of the line; the constructors'
    // quotes keep a path with blanks in one piece.
    if (!CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingDirectory.c_str(), &startup, &m_info)) {
        throw std::runtime_error("cannot start: " + AnsiFromWide(commandLine) + " (error " +
                                 std::to_string(GetLastError()) + ")");
    }
    // Lets the first windows appear before anyone looks for them.
    WaitForInputIdle(m_info.hProcess, 10000);
}

// Clearing the source makes its destructor return early; otherwise it would end the process and
// close the same handles a second time.
AppProcess::AppProcess(AppProcess&& other) noexcept : m_info(other.m_info) {
    other.m_info = PROCESS_INFORMATION{};
}

AppProcess::~AppProcess() {
    if (!m_info.hProcess) return;
    Terminate();
    CloseHandle(m_info.hThread);
    CloseHandle(m_info.hProcess);
}

bool AppProcess::IsRunning() const {
    return WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

bool AppProcess::WaitForExit(unsigned long limitMs) const {
    // A timeout and a failed wait both give false.
    return WaitForSingleObject(m_info.hProcess, static_cast<DWORD>(limitMs)) ==
           WAIT_OBJECT_0;
}

std::optional<DWORD> AppProcess::ExitCode() const {
    DWORD code = 0;
    // The running check comes first because GetExitCodeProcess also succeeds for a live process,
    // reporting 259 (STILL_ACTIVE).
    if (IsRunning() || !GetExitCodeProcess(m_info.hProcess, &code)) return std::nullopt;
    return code;
}

void AppProcess::Terminate() {
    if (IsRunning()) {
        TerminateProcess(m_info.hProcess, 0xDEAD);
        // TerminateProcess returns before the process is gone, hence the wait, 10 seconds at most.
        WaitForSingleObject(m_info.hProcess, 10000);
    }
}

}  // namespace e2e
