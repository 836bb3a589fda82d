#pragma once
// A process of the program under test that the test did not create itself: the shell or
// the installer started it. It is ended when the object goes, if it still runs.

#include "platform/win32/WindowsApi.h"

#include <set>
#include <string>

namespace install {

class ProgramProcess {
public:
    explicit ProgramProcess(HANDLE process) : m_process(process) {}
    ~ProgramProcess();
    ProgramProcess(ProgramProcess&& other) noexcept;
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    ProgramProcess& operator=(ProgramProcess&&) = delete;

    DWORD id() const { return GetProcessId(m_process); }
    bool IsRunning() const;
    void Terminate();

private:
    HANDLE m_process;
};

// The processes running now, by id.
std::set<DWORD> RunningProcessIds();
// Waits for a process that is not among `before` and runs the program at `programPath`;
// throws when none starts.
ProgramProcess WaitForNewProcessOf(const std::string& programPath, const std::set<DWORD>& before);

}  // namespace install
