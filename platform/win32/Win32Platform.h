#pragma once
// The platform on the real Win32 calls: one class per service, each in the file of its
// name (Win32Files.cpp has the FileStore), made by the function below. This header stays
// free of <windows.h>: the program's entry and the Wine tests include it beside portable
// headers.

#include <memory>

#include "platform/Platform.h"

// Restricts every later search for a library by name, the program's and the system's own,
// to System32 (SetDefaultDllDirectories, where Windows has it): the first thing the
// program does.
void RestrictLibrarySearchToSystem();

class TextCodePages;   // platform/win32/Win32CodePage.h

std::unique_ptr<AnsiCodePage> MakeWin32CodePage();
std::unique_ptr<FileStore> MakeWin32Files();
std::unique_ptr<HotKeys> MakeWin32HotKeys();
std::unique_ptr<KeyState> MakeWin32KeyState();
std::unique_ptr<Shell> MakeWin32Shell();
// The services that show texts take the code pages they are in (the file dialog its filter's).
std::unique_ptr<TrayIcons> MakeWin32TrayIcons(const TextCodePages& texts);
std::unique_ptr<OneCopy> MakeWin32OneCopy();
std::unique_ptr<Process> MakeWin32Process(const AnsiCodePage& codePage);
std::unique_ptr<Registry> MakeWin32Registry();
std::unique_ptr<MessageBoxes> MakeWin32MessageBoxes(const TextCodePages& texts);
std::unique_ptr<ModalRuns> MakeWin32ModalRuns();
std::unique_ptr<Controls> MakeWin32Controls(const TextCodePages& texts);
std::unique_ptr<WindowSystem> MakeWin32WindowSystem(const TextCodePages& texts);
std::unique_ptr<FileDialogs> MakeWin32FileDialogs(const TextCodePages& texts);
std::unique_ptr<Painting> MakeWin32Painting();
std::unique_ptr<Resources> MakeWin32Resources(const TextCodePages& texts);
std::unique_ptr<DisplayMetrics> MakeWin32DisplayMetrics();
std::unique_ptr<AccessibleNames> MakeWin32AccessibleNames(const TextCodePages& texts);
std::unique_ptr<ContextMenus> MakeWin32ContextMenus(const TextCodePages& texts);
std::unique_ptr<RunningPrograms> MakeWin32RunningPrograms(const AnsiCodePage& codePage);

// The real services, owned in the order they are made: the code page first, which the
// process (for its title) reads, then the code pages of the shown texts.
struct Win32Services {
    Win32Services();
    ~Win32Services();

    std::unique_ptr<AnsiCodePage> m_codePage;
    std::unique_ptr<TextCodePages> m_texts;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<HotKeys> m_hotKeys;
    std::unique_ptr<KeyState> m_keyState;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<TrayIcons> m_tray;
    std::unique_ptr<OneCopy> m_oneCopy;
    std::unique_ptr<Process> m_process;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<MessageBoxes> m_messageBoxes;
    std::unique_ptr<ModalRuns> m_modalRuns;
    std::unique_ptr<Controls> m_controls;
    std::unique_ptr<WindowSystem> m_windows;
    std::unique_ptr<FileDialogs> m_fileDialogs;
    std::unique_ptr<Painting> m_painting;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<DisplayMetrics> m_metrics;
    std::unique_ptr<AccessibleNames> m_accessibleNames;
    std::unique_ptr<ContextMenus> m_contextMenus;
    std::unique_ptr<RunningPrograms> m_runningPrograms;
};

// Every real service, as start-up takes them. Made once per process; the one copy's claim
// ends with it.
class Win32Platform : private Win32Services, public Platform {
public:
    Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;
};
