// Shows Keyrunner's windows one after the other for scripts/screenshots: the main window,
// the about box and a message box. For each it writes <step>.ready into the handshake
// directory, holding the screen rectangle worth taking ("left top right bottom"), and
// waits for <step>.done, written once the picture is taken.
//   keyrunner_screenshot_tour.exe HANDSHAKE_DIRECTORY
#include "platform/win32/WindowsApi.h"

#include <cstdio>
#include <string>

#include "AppProcess.h"
#include "KeySetFiles.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "TestPrograms.h"
#include "UserActions.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/Polling.h"
#include "tests/wine/support/TemporaryFolder.h"
#include "tests/wine/support/WideText.h"
#include "ui/resource.h"

namespace {

using namespace e2e;

// The main window and the window shown over it, together.
std::string FrameOf(HWND main, HWND over) {
    RECT frame{};
    GetWindowRect(main, &frame);
    RECT top{};
    if (over && GetWindowRect(over, &top)) UnionRect(&frame, &frame, &top);
    return std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
           std::to_string(frame.right) + " " + std::to_string(frame.bottom) + "\n";
}

bool Pose(const std::string& handshake, const std::string& step, const std::string& frame) {
    WriteFileBytes(handshake + "\\" + step + ".ready", frame);
    return WaitUntil([&] { return FileExists(handshake + "\\" + step + ".done"); });
}

// A shortcut named as a user of the system's code page names one.
std::string LinkName() { return AnsiFromWide(NameBeyondAscii()) + ".lnk"; }

int Fail(const char* what) {
    std::fprintf(stderr, "screenshot tour: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    ReadProgramOptions(argc, argv);
    if (argc != 2) return Fail("usage: keyrunner_screenshot_tour.exe HANDSHAKE_DIRECTORY");
    const std::string handshake = argv[1];

    // Two bindings in place, so that the main window shows what it is for.
    TemporaryFolder directory;
    WriteFileBytes(directory.File("KeySet.ini"),
                   KeySetOf({{"F2", "D:\\Tools\\editor.exe", "editor.exe"},
                             {"F7", "C:\\Links\\" + LinkName(), LinkName()}}));
    AppProcess keyrunner(KeyrunnerExe(), directory.path());
    const MainWindow window = MainWindow::WaitFor(keyrunner.id());
    if (!window) return Fail("no main window");
    if (!Pose(handshake, "main", FrameOf(window.handle(), nullptr))) {
        return Fail("no picture of the main window");
    }

    window.SystemCommand(IDM_ABOUTBOX);
    HWND about = WaitForAboutBox(keyrunner.id());
    if (!about) return Fail("no about box");
    if (!Pose(handshake, "about", FrameOf(window.handle(), about))) {
        return Fail("no picture of the about box");
    }
    PostMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    if (!WaitUntil([&] { return !IsWindow(about); })) return Fail("the about box stayed");

    const auto box = PressAndWaitForBox(keyrunner.id(), window, IDC_BTN_ADD,
                                        "请选择快捷键需要启动的程序！");
    if (!box) return Fail("no message box");
    if (!Pose(handshake, "message", FrameOf(window.handle(), box->window))) {
        return Fail("no picture of the message box");
    }
    AnswerAndWait(*box, IDOK);

    window.SystemCommand(SC_CLOSE);
    return keyrunner.WaitForExit() ? 0 : Fail("Keyrunner did not end");
}
