/* The program the whole-process benchmark binds to the hotkey. Opened by the shell with no
   arguments, it creates the file named after itself plus ".ran" and ends; the benchmark
   waits for that file. A GUI program, so that no console window opens. */
#include <windows.h>
#include <string.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    char path[2 * MAX_PATH + sizeof ".ran"];
    const DWORD limit = 2 * MAX_PATH;
    const DWORD length = GetModuleFileNameA(NULL, path, limit);
    HANDLE file;
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    if (length == 0 || length >= limit) return 1;
    memcpy(path + length, ".ran", sizeof ".ran");
    file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return 2;
    CloseHandle(file);
    return 0;
}
