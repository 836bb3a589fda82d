// Start-up of the real Keyrunner.exe under Wine with a key set of n entries against an
// empty KeySet.ini: the time from CreateProcess to the main window shown with every line
// in its list box, the median of a few runs, and what the entries add to the empty start.
// Run it from the folder of Keyrunner.exe's build (the e2e driver knows the path):
//   LC_ALL=zh_CN.GBK wine keyrunner_startup_bench.exe [entries] [runs]

#include "platform/win32/WindowsApi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "TestPrograms.h"
#include "bench/BenchEntries.h"
#include "catalogue/KeySetFile.h"
#include "platform/win32/Win32Platform.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/resource.h"

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// The main window of the process once it is visible and its list holds `lines` lines.
HWND ShownWithLines(DWORD processId, LRESULT lines) {
    for (HWND window : TopLevelWindowsOf(processId)) {
        if (!IsWindowVisible(window) || TextOf(window) != "Keyrunner") continue;
        const HWND list = GetDlgItem(window, IDC_LIST_KEYS);
        DWORD_PTR count = 0;
        if (list && SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count) &&
            static_cast<LRESULT>(count) == lines)
            return window;
    }
    return nullptr;
}

// One start in the folder: milliseconds until the window shows every line; -1 if never.
double TimeOneStart(const std::string& folder, int lines) {
    LARGE_INTEGER start, shown;
    QueryPerformanceCounter(&start);
    e2e::AppProcess process(e2e::KeyrunnerExe(), folder);
    HWND window = nullptr;
    const ULONGLONG deadline = GetTickCount64() + 120000;
    while (!(window = ShownWithLines(process.id(), lines)) && GetTickCount64() < deadline) Sleep(1);
    QueryPerformanceCounter(&shown);
    if (!window) return -1;
    // Ended as Escape ends it, so that it takes its icon away.
    PostMessageA(window, WM_CLOSE, 0, 0);
    process.WaitForExit(30000);
    return Milliseconds(start, shown);
}

double MedianStart(const std::string& folder, int lines, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(TimeOneStart(folder, lines));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    e2e::ReadProgramOptions(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    Win32Platform platform;
    ProfileDocument file(platform.codePage);
    WriteKeySetEntries(file, BenchEntries(entries));
    TemporaryFolder empty, full;
    WriteFileBytes(empty.File("KeySet.ini"), "");
    WriteFileBytes(full.File("KeySet.ini"), file.Serialize());

    TimeOneStart(empty.path(), 0);   // the first start warms Wine's caches
    const double emptyStart = MedianStart(empty.path(), 0, runs);
    const double fullStart = MedianStart(full.path(), entries, runs);
    std::printf("start to window shown, median of %d runs\n", runs);
    std::printf("%8s %12s\n", "entries", "ms");
    std::printf("%8d %12.1f\n", 0, emptyStart);
    std::printf("%8d %12.1f\n", entries, fullStart);
    std::printf("%8s %12.1f\n", "beyond", fullStart - emptyStart);
    return 0;
}
