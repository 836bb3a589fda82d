// Whole processes under Wine: Keyrunner.exe beside a bare C dialog with the same resources,
// notification-area icon and hotkey. After one start of each that is not counted, the
// programs take turns, --runs starts each, and every start measures
//   start-up: from CreateProcess until its window is visible and Ctrl+F9 is taken (our own
//             RegisterHotKey of it fails);
//   idle:     the working set and the private bytes (commit charge), --settle ms after;
//   hotkey:   from SendInput Ctrl+F9 until the marker program it opens has left its file;
// and then closes the window. Prints every run, then the medians beside the bare dialog's
// with the exe sizes. Run it with bench/wine/run. The programs, the keys and the files are
// handled as the end-to-end tests handle them, with their driver.
//
// whole_process_bench [--runs=N] [--settle=MS] [--keyrunner=PATH] [--marker=PATH]
//                     [another Keyrunner.exe ...]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/HotKeyList.h"
#include "catalogue/KeyNames.h"
#include "catalogue/KeySetFile.h"
#include "catalogue/ListLine.h"
#include "platform/win32/Win32Platform.h"

#include "platform/win32/WindowsApi.h"
#include "TestPrograms.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WindowQuery.h"

#include <psapi.h>

namespace {

constexpr UINT kBenchKey = VK_F9;
constexpr int kProbeId = 0xB000;     // our own registration of the hotkey, to see it taken
constexpr DWORD kLimitMs = 30000;    // for a window, a hotkey or a marker to appear
constexpr const char* kMarkerName = "Marker.exe";

struct Options {
    std::vector<std::string> keyrunners;   // after the one the build made
    int runs = 5;
    DWORD settleMs = 2000;
};

struct Program {
    std::string exe;
    std::string commandLine;
    std::string folder;   // its current directory
};

struct Run {
    double startMs = 0;
    double hotKeyMs = 0;
    double workingSetKb = 0;
    double privateKb = 0;
};

double NowMs() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// Polls every millisecond, so that the figures are not rounded up to a coarse step.
bool WaitFor(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kLimitMs;
    while (!condition()) {
        if (GetTickCount64() >= deadline) return false;
        Sleep(1);
    }
    return true;
}

HWND VisibleWindowOf(DWORD processId) {
    for (const HWND window : TopLevelWindowsOf(processId))
        if (IsWindowVisible(window)) return window;
    return nullptr;
}

// Another program holds Ctrl+F9 when our registration of it fails; one that succeeds is
// given back at once. Both programs register before their window shows, so the probe,
// asked only once the window is visible, never takes the key from them.
bool HotKeyTaken() {
    if (!RegisterHotKey(nullptr, kProbeId, MOD_CONTROL, kBenchKey)) return true;
    UnregisterHotKey(nullptr, kProbeId);
    return false;
}

// The marker may still hold its file for a moment after creating it.
void RemoveMarkerFile(const std::string& path) {
    WaitFor([&] { return DeleteFileA(path.c_str()) || !FileExists(path); });
}

void EndProgram(const PROCESS_INFORMATION& process, HWND window) {
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 10000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// One start, measured; false, with the reason printed, when a step never came.
bool MeasureOneStart(const Program& program, const Options& options,
                     const std::string& markerFile, Run& run) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::vector<char> line(program.commandLine.begin(), program.commandLine.end());
    line.push_back('\0');

    const double started = NowMs();
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        program.folder.c_str(), &startup, &process)) {
        std::printf("cannot start %s (error %lu)\n", program.exe.c_str(), GetLastError());
        return false;
    }
    HWND window = nullptr;
    const bool ready = WaitFor([&] {
        window = VisibleWindowOf(process.dwProcessId);
        return window && HotKeyTaken();
    });
    run.startMs = NowMs() - started;
    bool opened = false;
    if (ready) {
        Sleep(options.settleMs);
        PROCESS_MEMORY_COUNTERS_EX memory{};
        memory.cb = sizeof memory;
        GetProcessMemoryInfo(process.hProcess,
                             reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
        run.workingSetKb = double(memory.WorkingSetSize) / 1024.0;
        // The commit charge: Windows 7 gives it as PrivateUsage only, Wine as PagefileUsage.
        const SIZE_T commit = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
        run.privateKb = double(commit) / 1024.0;

        const double pressed = NowMs();
        PressKey(kBenchKey, {VK_CONTROL});
        opened = WaitFor([&] { return FileExists(markerFile); });
        run.hotKeyMs = NowMs() - pressed;
    }
    EndProgram(process, window);
    RemoveMarkerFile(markerFile);
    if (!ready) std::printf("%s: no window with the hotkey taken\n", program.exe.c_str());
    if (ready && !opened) std::printf("%s: the hotkey opened nothing\n", program.exe.c_str());
    return ready && opened;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> Column(const std::vector<Run>& runs, double Run::*figure) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*figure);
    return values;
}

double FileKb(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return double((ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow) / 1024.0;
}

bool ReadOptions(int argc, char** argv, Options& options) {
    e2e::ReadProgramOptions(argc, argv);
    options.keyrunners.push_back(e2e::KeyrunnerExe());
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        auto value = [&](std::string_view name) -> const char* {
            return argument.substr(0, name.size()) == name ? argv[i] + name.size() : nullptr;
        };
        if (const char* runs = value("--runs=")) options.runs = std::atoi(runs);
        else if (const char* settle = value("--settle="))
            options.settleMs = std::strtoul(settle, nullptr, 10);
        else if (argument.substr(0, 2) == "--") return false;
        else options.keyrunners.push_back(e2e::WindowsPathOf(argv[i]));
    }
    return options.runs >= 1;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Keyrunner's key set: Ctrl+F9 opens the marker, as a save of that one binding writes it.
bool WriteBenchKeySet(Win32Platform& platform, const std::string& folder,
                      const std::string& marker) {
    HotKeyItem item;
    item.nId = 1000;
    item.strHotKey = VirtualKeyToKeyName(kBenchKey).value_or("");
    item.strKeyName = marker;
    item.strKeyDesc = MakeListLine(kMarkerName, item.strHotKey);
    HotKeyList list;
    list.AddTail(item);
    KnownKeySet known;   // a fresh folder: nothing there to keep
    return SaveKeySetFile(platform.files, platform.codePage,
                          KeySetPathIn(platform.codePage.Utf16FromAnsi(folder)), list,
                          known) == KeySetSaved::Saved;
}

void PrintRun(int number, std::size_t program, const Run& run) {
    std::printf("run %d  #%zu  start-up %8.1f ms  hotkey %8.1f ms  working set %8.0f KB  "
                "private %8.0f KB\n",
                number, program, run.startMs, run.hotKeyMs, run.workingSetKb, run.privateKb);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::printf("usage: whole_process_bench [--runs=N] [--settle=MS] [--keyrunner=PATH] "
                    "[--marker=PATH] [another Keyrunner.exe ...]\n");
        return 2;
    }
    const TemporaryFolder root;
    const std::string marker = root.File(kMarkerName);
    const std::string markerFile = marker + ".ran";
    if (!CopyFileA(e2e::MarkerExe().c_str(), marker.c_str(), FALSE)) {
        std::printf("cannot copy the marker %s\n", e2e::MarkerExe().c_str());
        return 1;
    }

    // Program #0 is the bare dialog; it is given the key and the file on its command line.
    // Each program runs in a folder of its own, Keyrunner with its key set there.
    const std::string bare = e2e::WindowsPathOf(KEYRUNNER_BARE_DIALOG_EXE);
    const std::string bareCommand =
        Quoted(bare) + " " + std::to_string(kBenchKey) + " " + Quoted(marker);
    std::vector<Program> programs{{bare, bareCommand, root.File("0")}};
    for (const std::string& keyrunner : options.keyrunners) {
        const std::string folder = root.File(std::to_string(programs.size()));
        programs.push_back({keyrunner, Quoted(keyrunner), folder});
    }
    Win32Platform platform;
    for (const Program& program : programs) {
        CreateDirectoryA(program.folder.c_str(), nullptr);
        if (program.exe != bare && !WriteBenchKeySet(platform, program.folder, marker)) {
            std::printf("cannot write the key set in %s\n", program.folder.c_str());
            return 1;
        }
    }
    SetCurrentDirectoryA(root.path().c_str());

    std::printf("code page %u, %d runs, idle figures %lu ms after start-up\n", GetACP(),
                options.runs, options.settleMs);
    for (std::size_t i = 0; i < programs.size(); ++i)
        std::printf("#%zu %s%s\n", i, programs[i].exe.c_str(), i == 0 ? " (bare dialog)" : "");

    bool allMeasured = true;
    std::vector<std::vector<Run>> results(programs.size());
    for (int number = 0; number <= options.runs; ++number) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            Run run;
            const bool measured = MeasureOneStart(programs[i], options, markerFile, run);
            allMeasured = allMeasured && measured;
            if (number == 0 || !measured) continue;   // the first start warms the caches
            PrintRun(number, i, run);
            results[i].push_back(run);
        }
    }

    std::printf("\nmedians of %d runs\n", options.runs);
    std::printf("%-4s %8s %12s %12s %16s %12s\n", "", "exe KB", "start-up ms", "hotkey ms",
                "working set KB", "private KB");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (results[i].empty()) continue;
        std::printf("#%-3zu %8.1f %12.1f %12.1f %16.0f %12.0f\n", i, FileKb(programs[i].exe),
                    Median(Column(results[i], &Run::startMs)),
                    Median(Column(results[i], &Run::hotKeyMs)),
                    Median(Column(results[i], &Run::workingSetKb)),
                    Median(Column(results[i], &Run::privateKb)));
    }
    if (!results[0].empty()) {
        std::printf("\nbeside the bare dialog (#0)\n");
        std::printf("%-4s %12s %12s %18s %16s\n", "", "start-up", "hotkey", "working set KB",
                    "private KB");
        for (std::size_t i = 1; i < programs.size(); ++i) {
            if (results[i].empty()) continue;
            auto ratio = [&](double Run::*figure) {
                return Median(Column(results[i], figure)) / Median(Column(results[0], figure));
            };
            auto above = [&](double Run::*figure) {
                return Median(Column(results[i], figure)) - Median(Column(results[0], figure));
            };
            std::printf("#%-3zu %11.2fx %11.2fx %+18.0f %+16.0f\n", i, ratio(&Run::startMs),
                        ratio(&Run::hotKeyMs), above(&Run::workingSetKb), above(&Run::privateKb));
        }
    }

    // Out of the folder, so that it can be removed.
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    SetCurrentDirectoryA(temp);
    return allMeasured ? 0 : 1;
}
