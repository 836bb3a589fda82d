#include "platform/win32/Win32Platform.h"

#include "platform/win32/Win32CodePage.h"

Win32Services::Win32Services()
    : m_codePage(MakeWin32CodePage()),
      m_texts(std::make_unique<TextCodePages>(*m_codePage)),
      m_files(MakeWin32Files()),
      m_hotKeys(MakeWin32HotKeys()),
      m_keyState(MakeWin32KeyState()),
      m_shell(MakeWin32Shell()),
      m_tray(MakeWin32TrayIcons(*m_texts)),
      m_oneCopy(MakeWin32OneCopy()),
      m_process(MakeWin32Process(*m_codePage)),
      m_registry(MakeWin32Registry()),
      m_messageBoxes(MakeWin32MessageBoxes(*m_texts)),
      m_modalRuns(MakeWin32ModalRuns()),
      m_controls(MakeWin32Controls(*m_texts)),
      m_windows(MakeWin32WindowSystem(*m_texts)),
      m_fileDialogs(MakeWin32FileDialogs(*m_texts)),
      m_painting(MakeWin32Painting()),
      m_resources(MakeWin32Resources(*m_texts)),
      m_metrics(MakeWin32DisplayMetrics()),
      m_accessibleNames(MakeWin32AccessibleNames(*m_texts)),
      m_contextMenus(MakeWin32ContextMenus(*m_texts)),
      m_runningPrograms(MakeWin32RunningPrograms(*m_codePage)) {}

// Defaulted here because deleting m_texts needs the complete TextCodePages, which the header only
// declares.
Win32Services::~Win32Services() = default;

Win32Platform::Win32Platform()
    : Platform{*m_codePage, *m_files,    *m_hotKeys,      *m_keyState,  *m_shell,
               *m_tray,     *m_oneCopy,  *m_process,      *m_registry,  *m_messageBoxes,
               *m_modalRuns, *m_controls, *m_windows,     *m_fileDialogs, *m_painting,
               *m_resources, *m_metrics, *m_accessibleNames, *m_contextMenus,
               *m_runningPrograms} {}
