/*
 * Shows a plain window owned by the test's thread and brings it to the front on request. No
 * message loop runs here, so the constructor and Activate empty the thread's queue themselves, and
 * Cover sizes the window before going through Activate. Use and destroy an object on the thread
 * that created it, since Windows ties the window to that thread.
 */
#include "OtherProgram.h"

#include <stdexcept>

#include "tests/wine/support/UserInput.h"
#include "tests/wine/support/WindowQuery.h"

namespace e2e {

namespace {

constexpr const char* kClassName = "KeyrunnerE2eOtherProgram";

ATOM RegisterOnce() {
    // A second registration of the same class name would fail, so the static makes the call once,
    // however many objects are created.
    static const ATOM atom = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClassName;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        return RegisterClassA(&windowClass);
    }();
    return atom;
}

}  // namespace

OtherProgram::OtherProgram() {
    RegisterOnce();
    // Placed away from the top-left corner, where the tray and Keyrunner's window sit.
    m_window = CreateWindowExA(0, kClassName, "Other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               700, 500, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr),
                               nullptr);
    if (!m_window) throw std::runtime_error("cannot create the other program's window");
    DrainMessages();
}

OtherProgram::~OtherProgram() { DestroyWindow(m_window); }

::testing::AssertionResult OtherProgram::Activate() {
    DrainMessages();
    const bool front = BringToFront(m_window);
    DrainMessages();
    if (front) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not in front: " << InputStateOf(m_window);
}

::testing::AssertionResult OtherProgram::Cover(HWND covered) {
    RECT area{};
    if (!GetWindowRect(covered, &area)) return ::testing::AssertionFailure() << "no window to cover";
    // Takes a width and height, not a second corner: (100, 100) to (400, 300) gives 300 by 200.
    SetWindowPos(m_window, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOACTIVATE);
    const ::testing::AssertionResult front = Activate();
    if (!front) return front;
    const POINT middle = CentreOf(covered);
    if (WaitUntil([&] { return GetAncestor(WindowFromPoint(middle), GA_ROOT) == m_window; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not over the window at its middle: " << InputStateOf(m_window);
}

void OtherProgram::DrainMessages() {
    MSG message;
    // The null window covers the whole thread, including messages posted to no window; an empty
    // queue ends the loop without blocking.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace e2e
