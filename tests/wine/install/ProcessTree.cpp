#include "ProcessTree.h"

#include <vector>

#include "tests/wine/support/Polling.h"

namespace install {

namespace {

// A job holds the program and everything it starts; it is closed with the object.
class Job {
public:
    Job() : m_job(CreateJobObjectA(nullptr, nullptr)) {}
    ~Job() {
        if (m_job) CloseHandle(m_job);
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    explicit operator bool() const { return m_job != nullptr; }
    bool Take(HANDLE process) const { return AssignProcessToJobObject(m_job, process) != 0; }
    bool IsEmpty() const {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        return QueryInformationJobObject(m_job, JobObjectBasicAccountingInformation,
                                         &accounting, sizeof accounting, nullptr) &&
               accounting.ActiveProcesses == 0;
    }
    void EndAll() const { TerminateJobObject(m_job, 0xDEAD); }

private:
    HANDLE m_job;
};

}  // namespace

std::optional<DWORD> RunToTheEnd(const std::string& commandLine) {
    // Wine starts its desktop process from the first program that asks for the desktop
    // window; started from inside the job, it would keep the job from ever emptying.
    GetDesktopWindow();
    Job job;
    if (!job) return std::nullopt;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
    mutableLine.push_back('\0');
    // Suspended until it is in the job, so that nothing it starts escapes.
    if (!CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, nullptr, &startup, &info)) {
        return std::nullopt;
    }
    std::optional<DWORD> status;
    if (job.Take(info.hProcess)) {
        ResumeThread(info.hThread);
        DWORD code = 0;
        if (WaitForSingleObject(info.hProcess, kPatienceMs) == WAIT_OBJECT_0 &&
            GetExitCodeProcess(info.hProcess, &code) &&
            WaitUntil([&] { return job.IsEmpty(); })) {
            status = code;
        }
    }
    if (!status) {
        TerminateProcess(info.hProcess, 0xDEAD);
        job.EndAll();
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return status;
}

}  // namespace install
