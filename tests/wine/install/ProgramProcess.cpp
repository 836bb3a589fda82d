/*
 * Finds a process that someone else started, by comparing the ids running now with a set taken
 * earlier, and owns its handle. The caller takes RunningProcessIds before the act that starts the
 * program; WaitForNewProcessOf then polls for a new id with the wanted image and hands its handle
 * to a ProgramProcess.
 */
#include "ProgramProcess.h"

#include <tlhelp32.h>

#include <stdexcept>

#include "tests/wine/support/Polling.h"

namespace install {

namespace {

HANDLE OpenIfItRuns(DWORD id, const std::string& programPath) {
    HANDLE process = OpenProcess(
        PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (!process) return nullptr;
    char image[4 * MAX_PATH];
    DWORD length = sizeof image;
    // The whole path is compared, without regard to case; a process whose image cannot be read
    // counts as another program.
    if (QueryFullProcessImageNameA(process, 0, image, &length) &&
        lstrcmpiA(image, programPath.c_str()) == 0) {
        return process;
    }
    CloseHandle(process);
    return nullptr;
}

}  // namespace

ProgramProcess::~ProgramProcess() {
    if (!m_process) return;
    Terminate();
    CloseHandle(m_process);
}

ProgramProcess::ProgramProcess(ProgramProcess&& other) noexcept : m_process(other.m_process) {
    // Emptied, so that the destructor of the moved-from object neither ends the process nor closes
    // the handle a second time.
    other.m_process = nullptr;
}

bool ProgramProcess::IsRunning() const {
    // A process handle is signalled once the process has ended, so a wait of zero that times out
    // means it still runs.
    return WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

void ProgramProcess::Terminate() {
    if (IsRunning()) {
        TerminateProcess(m_process, 0xDEAD);
        WaitForSingleObject(m_process, 10000);
    }
}

std::set<DWORD> RunningProcessIds() {
    std::set<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        ids.insert(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return ids;
}

ProgramProcess WaitForNewProcessOf(const std::string& programPath, const std::set<DWORD>& before) {
    HANDLE found = nullptr;
    WaitUntil([&] {
        for (DWORD id : RunningProcessIds()) {
            if (!before.count(id) && (found = OpenIfItRuns(id, programPath))) return true;
        }
        return false;
    });
    if (!found) throw std::runtime_error("no process of " + programPath + " started");
    // Lets the first windows appear before anyone looks for them.
    WaitForInputIdle(found, 10000);
    return ProgramProcess(found);
}

}  // namespace install
