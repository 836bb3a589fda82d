// The program's entry: the one application object and the call into its start-up. A GUI
// program may start at main: MinGW's start-up calls it, MSVC is told to (see CMakeLists).

#include "app/HotKeyApp.h"
#include "platform/win32/Win32Platform.h"

namespace {

// Before anything loads a library by name, the search is kept to the system folder.
struct SystemLibrariesOnly {
    SystemLibrariesOnly() { RestrictLibrarySearchToSystem(); }
};

// The platform is declared before the application that uses it, so it is built first and
// outlives it.
struct Application {
    SystemLibrariesOnly libraries;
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
