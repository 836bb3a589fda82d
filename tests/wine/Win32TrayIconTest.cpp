// The notification-area icon and the display's DPI on the real platform, under Wine: the
// icon handed to the shell has the size the record asks for, the small-icon metric follows
// the DPI, and the program starts on systems without the DPI calls of Windows 10.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WinConstants.h"
#include "platform/win32/ShellNotifyRecord.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"
#include "tests/wine/RecordingWindow.h"
#include "tests/wine/Win32PlatformTestResources.h"

namespace {

// Both sides stay zero when an icon cannot be read, so a failed read never equals one of the tray
// sizes, the smallest of which is 16.
struct IconSize {
    int width = 0;
    int height = 0;
};

IconSize SizeOf(HICON icon) {
    ICONINFO info{};
    // GetIconInfo creates new bitmaps that the caller owns, which is why they are deleted below.
    // The icon itself is left alone.
    if (!GetIconInfo(icon, &info)) return {};
    BITMAP mask{};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    IconSize size{mask.bmWidth, mask.bmHeight};
    // A colour icon's picture has its own bitmap, so that one gives the size. Without it the mask
    // is twice as high as the icon: a 16 by 16 monochrome icon has a 16 by 32 mask, halved to 16.
    if (info.hbmColor) {
        BITMAP colour{};
        GetObjectA(info.hbmColor, sizeof colour, &colour);
        size = {colour.bmWidth, colour.bmHeight};
    } else {
        size.height /= 2;   // a monochrome icon's mask holds the picture below the mask
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

// The id 77, the three flags and the callback message set here are repeated as plain numbers in
// the tests, so change them together.
TrayIconRecord ProbeRecord(WindowHandle window, int size) {
    TrayIconRecord record;
    record.window = window;
    record.id = 77;
    record.flags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.callbackMessage = WM_APP + 1000;
    record.iconResource = IDI_PROBE_TRAY;
    record.iconWidth = size;
    record.iconHeight = size;
    record.tip = "个人系统热键设置 v1.1";
    return record;
}

// Whether the shell holds the icon: it modifies only an icon it has.
bool ShellHasIcon(HWND window, UINT id) {
    // The flags stay zero, so the modify asks for no change and serves purely as a query. Window
    // and id together identify the icon.
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = window;
    data.uID = id;
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

// These are the small-icon sizes at 96, 120, 144 and 192 DPI, the same pairs the metric test
// checks.
const int kTraySizes[] = {16, 20, 24, 32};

// The program's texts are code page 936, whatever the system's.
const Win32CodePage kProgramCodePage(936);

TEST(Win32TrayIconTest, RecordHandsTheShellTheIconAtTheRecordsSizeOnAnyCodePage) {
    RecordingWindow window;
    for (int size : kTraySizes) {
        SCOPED_TRACE(size);
        ShellNotifyRecord record(ProbeRecord(window.handle(), size), kProgramCodePage);
        const NOTIFYICONDATAW& data = *record.data();
        // 24 bytes of 32-bit fields plus a tip of 64 two-byte characters make 152, so the number
        // holds for a 32-bit build.
        EXPECT_EQ(data.cbSize, 152u) << "the first form of the Unicode record";
        EXPECT_EQ(data.hWnd, window.hwnd);
        EXPECT_EQ(data.uID, 77u);
        EXPECT_EQ(data.uFlags, 7u);
        // WM_APP is 0x8000 and 1000 is 0x3E8, which add up to 0x83E8.
        EXPECT_EQ(data.uCallbackMessage, 0x83E8u);
        EXPECT_STREQ(data.szTip, L"个人系统热键设置 v1.1") << "on code page " << GetACP();
        // A null icon ends the whole test here, before SizeOf would measure nothing and report a
        // misleading zero size.
        ASSERT_NE(data.hIcon, nullptr);
        const IconSize loaded = SizeOf(data.hIcon);
        EXPECT_EQ(loaded.width, size);
        EXPECT_EQ(loaded.height, size);
    }
}

TEST(Win32TrayIconTest, MissingIconResourceGivesARecordWithoutIcon) {
    TrayIconRecord missing = ProbeRecord(0, 16);
    // The resource header defines no 999, so the icon lookup has nothing to find. Window 0 is
    // enough because the record is only built, not sent to the shell.
    missing.iconResource = 999;
    ShellNotifyRecord record(missing, kProgramCodePage);
    EXPECT_EQ(record.data()->hIcon, nullptr);
}

TEST(Win32TrayIconTest, ShellTakesTheAddAndTheModifyAtAnotherSize) {
    Win32Platform platform;
    RecordingWindow window;
    platform.tray.AddNotifyIcon(ProbeRecord(window.handle(), 16));
    ASSERT_TRUE(ShellHasIcon(window.hwnd, 77)) << "the add was refused";
    platform.tray.ModifyNotifyIcon(ProbeRecord(window.handle(), 24));
    // This shows that the icon is still registered after the modify, not its new size; sizes are
    // measured on the record in the first test.
    EXPECT_TRUE(ShellHasIcon(window.hwnd, 77));
    platform.tray.DeleteNotifyIcon(window.handle(), 77);
    EXPECT_FALSE(ShellHasIcon(window.hwnd, 77));
}

TEST(Win32TrayIconTest, SmallIconMetricFollowsTheDpi) {
    Win32Platform platform;
    const struct {
        unsigned dpi;
        int size;
    } cases[] = {{96, 16}, {120, 20}, {144, 24}, {192, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The expected size is 16 scaled by DPI over 96, for example 16 * 120 / 96 = 20.
        EXPECT_EQ(platform.metrics.SystemMetricForDpi(win::kSmCxSmIcon, c.dpi), c.size);
        EXPECT_EQ(platform.metrics.SystemMetricForDpi(win::kSmCySmIcon, c.dpi), c.size);
    }
    EXPECT_EQ(platform.metrics.SystemMetricForDpi(win::kSmCxSmIcon, 0), GetSystemMetrics(SM_CXSMICON))
        << "no DPI: the system's own metric";
}

TEST(Win32TrayIconTest, WindowDpiIsTheDisplaysForThisProcess) {
    Win32Platform platform;
    RecordingWindow window;
    // The expected DPI is read in this same process, so any scaling Windows applies to the
    // process's view of the display affects both sides alike.
    const HDC screen = GetDC(nullptr);
    const unsigned screenDpi = static_cast<unsigned>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(platform.metrics.WindowDpi(window.handle()), screenDpi);
    EXPECT_EQ(platform.metrics.WindowDpi(0), screenDpi) << "no window: the screen's";
}

// The names the executable imports from a module, read from its import table.
std::vector<std::string> ImportsFrom(const char* moduleName) {
    // The null name gives the running test executable. It is already mapped, so the table's
    // relative addresses can be added straight to the base.
    const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name != 0; ++entry) {
        // Module names are compared without case because the import table may spell the name as
        // USER32.dll.
        if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), moduleName) != 0) continue;
        // The loader overwrites FirstThunk with function addresses, so names are read from
        // OriginalFirstThunk, and from FirstThunk only when the other is zero.
        const DWORD thunks = entry->OriginalFirstThunk ? entry->OriginalFirstThunk : entry->FirstThunk;
        for (auto* thunk = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + thunks);
             thunk->u1.AddressOfData != 0; ++thunk) {
            // An import by ordinal carries a number instead of a name offset, so it must be
            // skipped before the value is used as an address.
            if (IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal)) continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + thunk->u1.AddressOfData);
            names.emplace_back(reinterpret_cast<const char*>(byName->Name));
        }
    }
    return names;
}

TEST(Win32TrayIconTest, DpiCallsOfWindows10AreLookedUpNotImported) {
    const std::vector<std::string> user32 = ImportsFrom("user32.dll");
    // With an empty list the loop below would compare nothing and pass.
    ASSERT_FALSE(user32.empty()) << "the import table was not read";
    for (const char* call : {"GetDpiForWindow", "GetSystemMetricsForDpi"}) {
        for (const std::string& name : user32)
            EXPECT_NE(name, call) << "Windows 7 would refuse to start a program importing it";
    }
}

}  // namespace
