// The program's entry: the one application object and the call into its start-up. A GUI
// program may start at main: MinGW's start-up calls it, MSVC is told to (see CMakeLists).

#include "app/HotKeyApp.h"
#include "platform/win32/Win32Platform.h"

namespace {

// The platform is declared first, so it is built before the application that uses it
// and outlives it.
struct Application {
    Win32Platform platform;
    CHotKeyApp app{platform};
};

Application theApplication;

}  // namespace

int main() {
    // Start-up returns FALSE once the main dialog's run is over: the application ends.
    theApplication.app.InitInstance();
    return 0;
}
