// Keyrunner's dialogs and icons at the display's DPI; tests/wine/run_at_dpi.sh runs this
// at 96, 144 and 192. The templates are made into dialogs of this process, whose fonts
// the test can measure, and the real program's windows must be laid out the same.
#include <gtest/gtest.h>
#include "platform/win32/WindowsApi.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "ControlLayout.h"
#include "ExpectedCodePage.h"
#include "ExpectedDpi.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "KeyrunnerImage.h"
#include "MainWindow.h"
#include "ProcessModules.h"
#include "TemplateDialog.h"
#include "TestPrograms.h"
#include "tests/wine/support/WindowQuery.h"
#include "ui/resource.h"

namespace {

using namespace e2e;

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string Lines(const std::vector<ControlBox>& boxes) {
    std::vector<std::string> lines;
    for (const ControlBox& box : boxes) lines.push_back(Describe(box));
    return Lines(lines);
}

const struct DialogCase {
    int templateId;
    const char* name;
} kDialogs[] = {
    {IDD_ABOUTBOX, "AboutBox"},
    {IDD_HOTKEY_DIALOG, "MainDialog"},
};

void PrintTo(const DialogCase& dialog, std::ostream* out) { *out << dialog.name; }

class DialogAtThisDpi : public testing::TestWithParam<DialogCase> {
protected:
    KeyrunnerImage image;
};

TEST(SystemCodePage, IsTheOneTheRunAskedFor) { EXPECT_EQ(GetACP(), ExpectedCodePage()); }

TEST(DisplayDpi, IsTheOneTheRunAskedFor) {
    EXPECT_EQ(GetDpiForSystem(), ExpectedDpi());
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(static_cast<unsigned>(GetDeviceCaps(screen, LOGPIXELSY)), ExpectedDpi());
    ReleaseDC(nullptr, screen);
}

// Dialog units follow the dialog's font, so the font at this DPI is what scales it.
TEST_P(DialogAtThisDpi, TakesItsNinePointFontAtThisDpi) {
    TemplateDialog dialog(image, GetParam().templateId);
    ASSERT_NE(dialog.handle(), nullptr);
    LOGFONTA font{};
    ASSERT_TRUE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog.handle(), WM_GETFONT,
                                                                0, 0)),
                           sizeof font, &font));
    EXPECT_EQ(font.lfHeight, -MulDiv(9, static_cast<int>(ExpectedDpi()), 72));
    EXPECT_EQ(GetDpiForWindow(dialog.handle()), ExpectedDpi());
}

TEST_P(DialogAtThisDpi, NothingIsCutOrOverlaps) {
    TemplateDialog dialog(image, GetParam().templateId);
    ASSERT_NE(dialog.handle(), nullptr);
    ASSERT_FALSE(ControlBoxesOf(dialog.handle()).empty());
    EXPECT_EQ(Lines(LayoutFaults(dialog.handle())), "");
    EXPECT_EQ(FrameFault(dialog.handle()), "");
}

INSTANTIATE_TEST_SUITE_P(Keyrunner, DialogAtThisDpi, testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// The real program, started in an empty directory, and ended as a user ends it.
struct RunningKeyrunner {
    TemporaryFolder directory;
    AppProcess process{KeyrunnerExe(), directory.path()};
    MainWindow window = MainWindow::WaitFor(process.id());

    ~RunningKeyrunner() {
        if (window) window.SystemCommand(SC_CLOSE);
        process.WaitForExit();
    }
};

// One start of the program serves every test of the suite: they only look at it.
class RealKeyrunnerAtThisDpi : public testing::Test {
protected:
    static void SetUpTestSuite() { s_program = std::make_unique<RunningKeyrunner>(); }
    static void TearDownTestSuite() { s_program.reset(); }

    void SetUp() override { ASSERT_TRUE(window()); }
    static const MainWindow& window() { return s_program->window; }

    // Waits for a shown dialog window of the program with that caption.
    static HWND WaitForDialog(const std::string& caption) {
        HWND found = nullptr;
        WaitUntil([&] {
            for (HWND shown : TopLevelWindowsOf(s_program->process.id())) {
                if (IsWindowVisible(shown) && ClassNameOf(shown) == kDialogClass &&
                    TextOf(shown) == caption) {
                    found = shown;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    void ExpectLaidOutAsItsTemplate(HWND real, int templateId) const {
        TemplateDialog twin(m_image, templateId);
        ASSERT_NE(twin.handle(), nullptr);
        EXPECT_EQ(Lines(ControlBoxesOf(real)), Lines(ControlBoxesOf(twin.handle())));
        EXPECT_EQ(GetDpiForWindow(real), ExpectedDpi());
        EXPECT_EQ(FrameFault(real), "");
    }

    KeyrunnerImage m_image;
    static std::unique_ptr<RunningKeyrunner> s_program;
};

std::unique_ptr<RunningKeyrunner> RealKeyrunnerAtThisDpi::s_program;

TEST_F(RealKeyrunnerAtThisDpi, LaysOutItsWindowsAsTheirTemplates) {
    ExpectLaidOutAsItsTemplate(window().handle(), IDD_HOTKEY_DIALOG);

    window().SystemCommand(IDM_ABOUTBOX);
    HWND about = WaitForDialog("关于 Keyrunner");
    ASSERT_NE(about, nullptr);
    ExpectLaidOutAsItsTemplate(about, IDD_ABOUTBOX);
    PostMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
}

// Wine gives every program this awareness, a manifest or not; on Windows it is the
// manifest's, and a program without one is stretched by the system, blurred.
TEST_F(RealKeyrunnerAtThisDpi, IsAwareOfTheDpiOfItsDisplay) {
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(
                  GetWindowDpiAwarenessContext(window().handle())),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Visual styles: the controls are those of the side-by-side common controls, version 6.
TEST_F(RealKeyrunnerAtThisDpi, DrawsWithCommonControlsSix) {
    const std::vector<LoadedModule> modules = ModulesOf(s_program->process.id());
    ASSERT_FALSE(modules.empty()) << "the modules of the process cannot be listed";
    std::vector<std::string> paths;
    for (const LoadedModule& module : modules) paths.push_back(Lowered(module.path));
    const bool sideBySide = std::any_of(paths.begin(), paths.end(), [](const std::string& p) {
        return p.find("\\winsxs\\") != std::string::npos &&
               p.find("common-controls") != std::string::npos &&
               p.find("_6.0.") != std::string::npos && p.find("\\comctl32.dll") != std::string::npos;
    });
    EXPECT_TRUE(sideBySide) << Lines(paths);
}

// The window's small icon and the notification-area icon are loaded at the small-icon
// size of this DPI (16, 24, 32 at 96, 144, 192): each has an image of its own there.
TEST(IconsAtThisDpi, HaveAnImageOfTheSmallIconSize) {
    KeyrunnerImage image;
    const int small = GetSystemMetrics(SM_CXSMICON);
    EXPECT_EQ(small, MulDiv(16, static_cast<int>(ExpectedDpi()), 96));
    for (int iconId : {IDR_MAINFRAME, IDI_TRAY}) {
        const std::vector<IconImageEntry> entries = image.IconDirectory(iconId);
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [&](const IconImageEntry& e) { return e.size == small; }))
            << "icon " << iconId << " has no " << small << " x " << small << " image";
    }
}

}  // namespace
