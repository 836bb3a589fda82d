// The program the end-to-end tests bind to a hotkey. Opened by the shell with no
// arguments, it appends one line to the file named after itself plus ".ran", so a test
// sees that, and how often, it ran. A GUI program, so that no console window opens.
#include "RunMark.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return LeaveRunMark(); }
