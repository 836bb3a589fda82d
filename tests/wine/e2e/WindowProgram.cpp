#include "WindowProgram.h"

#include <psapi.h>

#include <algorithm>

#include "tests/wine/support/WideText.h"
#include "tests/wine/support/WindowQuery.h"

namespace e2e {

std::vector<DWORD> ProcessesRunningFrom(const std::string& path) {
    std::vector<DWORD> ids(4096);
    DWORD bytes = 0;
    if (!EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &bytes)) return {};
    ids.resize(bytes / sizeof(DWORD));
    std::vector<DWORD> running;
    for (const DWORD id : ids) {
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
        if (!process) continue;
        char image[MAX_PATH * 4];
        DWORD length = sizeof image;
        const bool named = QueryFullProcessImageNameA(process, 0, image, &length) != FALSE;
        // A process that has ended but whose handle someone holds runs no more.
        const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
        CloseHandle(process);
        if (named && !ended && lstrcmpiA(image, path.c_str()) == 0) running.push_back(id);
    }
    return running;
}

void EndProcessesRunningFrom(const std::string& path) {
    for (const DWORD id : ProcessesRunningFrom(path)) {
        const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
        if (!process) continue;
        for (const HWND window : TopLevelWindowsOf(id)) PostMessageA(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, 5000);
        }
        CloseHandle(process);
    }
}

HWND WaitForWindowProgram(DWORD processId, unsigned long limitMs) {
    return WaitForTopLevelWindow(processId, [](HWND window) {
        return IsWindowVisible(window) && ClassNameOf(window) == "KeyrunnerE2eWindowProgram";
    }, limitMs);
}

namespace {
bool IsShownMenu(HWND window) { return IsWindowVisible(window) && ClassNameOf(window) == "#32768"; }
}  // namespace

HWND WaitForContextMenu(DWORD processId, unsigned long limitMs) {
    return WaitForTopLevelWindow(processId, IsShownMenu, limitMs);
}

bool ShowsContextMenu(DWORD processId) {
    for (const HWND window : TopLevelWindowsOf(processId))
        if (IsShownMenu(window)) return true;
    return false;
}

std::vector<bool> CheckMarksOf(HWND menuWindow, int items) {
    RECT frame{};
    GetWindowRect(menuWindow, &frame);
    // The column of the check mark: right of the frame, left of every item's text.
    const int left = frame.left + 4;
    const int right = frame.left + GetSystemMetrics(SM_CXMENUCHECK);
    const int top = frame.top + 3;
    const int bottom = frame.bottom - 3;
    std::vector<int> marked(static_cast<size_t>(items), 0);
    const HDC screen = GetDC(nullptr);
    for (int y = top; y < bottom; ++y) {
        // A row's background is its most common colour: the highlight of the item under
        // the pointer differs from the menu's own.
        std::vector<COLORREF> row;
        for (int x = left; x < right; ++x) row.push_back(GetPixel(screen, x, y));
        size_t most = 0;
        for (const COLORREF colour : row)
            most = std::max(most, static_cast<size_t>(std::count(row.begin(), row.end(), colour)));
        const int item = (y - top) * items / (bottom - top);
        marked[static_cast<size_t>(item)] += static_cast<int>(row.size() - most);
    }
    ReleaseDC(nullptr, screen);
    std::vector<bool> checked;
    for (const int pixels : marked) checked.push_back(pixels > 0);
    return checked;
}

}  // namespace e2e
