#pragma once
// A simulated desktop for the host tests: what several programs share. The hotkey table
// (so that another program can hold Ctrl+F5), the file system, the registry with its
// permission switches, and the window handles.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Handles.h"
#include "platform/Registry.h"
#include "platform/RunningPrograms.h"

class SimPlatform;

struct SimHotKey {
    SimPlatform* program = nullptr;
    WindowHandle window = 0;
    int id = 0;
    unsigned modifiers = 0;
    unsigned virtualKey = 0;
};

struct SimRegistryValue {
    unsigned type = 0;       // REG_SZ is 1
    std::u16string data;     // the UTF-16 text as set, terminator included
};

using SimRegistryKeys = std::map<std::string, std::map<std::string, SimRegistryValue>>;

// One root of the registry: key path (as given) -> value name -> value, and what the user
// may do there.
struct SimRegistryHive {
    SimRegistryKeys keys;            // as the program sees them
    // The 64-bit view where the program runs 32-bit on 64-bit Windows (`wow64`); otherwise
    // `keys` is the only view.
    SimRegistryKeys keys64;
    bool denyKeyCreate = false;   // the key cannot be opened or created
    bool denyValueSet = false;    // it opens for reading only: a standard user's HKLM
    bool denyValueDelete = false;  // no value can be deleted
};

class SimDesktop {
public:
    // Hotkeys. A combination (modifiers without MOD_NOREPEAT, key) is held at most once.
    bool RegisterHotKey(SimPlatform& program, WindowHandle window, int id, unsigned modifiers,
                        unsigned virtualKey);
    void UnregisterHotKey(WindowHandle window, int id);
    // A destroyed window's registrations end with it.
    void UnregisterAllOf(WindowHandle window);
    // Ctrl+key pressed anywhere: WM_HOTKEY posted to the holder's window. False when none.
    bool PressHotKey(unsigned modifiers, unsigned virtualKey);
    const std::vector<SimHotKey>& hotKeys() const { return m_hotKeys; }
    bool IsHeld(unsigned modifiers, unsigned virtualKey) const;
    // The keys held down right now (virtual keys), as a test presses and releases them.
    std::set<unsigned> keysDown;

    // Files, by full path (UTF-16, as Windows names them), holding bytes. Absent means missing.
    std::map<std::u16string, std::string> files;
    std::set<std::u16string> unreadableFiles;
    std::set<std::u16string> readOnlyFiles;     // replacing them fails
    std::set<std::u16string> readOnlyDirectories;
    std::set<std::u16string> directories;       // for DirectoryExists and ChangeCurrentDirectory
    // The short (8.3) form of a path, where the volume keeps short names; a path without
    // one is its own short form, as on a volume that keeps none.
    std::map<std::u16string, std::u16string> shortNames;
    // Symbolic links: path -> the full path of the file they lead to, which may be missing.
    std::map<std::u16string, std::u16string> links;
    bool diskFull = false;                   // every replace fails
    // The next replace is cut short: its process is killed halfway through the write.
    bool killInNextSave = false;
    // Files another program holds open until the clock comes to the time: for writing (an
    // editor: reads and replaces meet it), or only without FILE_SHARE_DELETE (a virus
    // scanner: replaces meet it).
    struct HeldFile {
        unsigned long long untilMs = 0;
        bool writing = false;
    };
    std::map<std::u16string, HeldFile> heldFiles;
    bool IsHeld(const std::u16string& path, bool forWriting) const {
        const auto held = heldFiles.find(path);
        return held != heldFiles.end() && clockMs < held->second.untilMs && (held->second.writing || !forWriting);
    }
    // Time as the programs' pauses move it on.
    unsigned long long clockMs = 0;
    // Runs once, as the next replace has written its new file and is about to put it in
    // place: another program's change that lands just then.
    std::function<void()> beforeNextRename;

    // The registry: HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, and the keys open in them.
    SimRegistryHive machineRegistry;
    SimRegistryHive userRegistry;
    SimRegistryHive& Hive(RegistryRoot root) {
        return root == RegistryRoot::LocalMachine ? machineRegistry : userRegistry;
    }
    // The program runs 32-bit on 64-bit Windows.
    bool wow64 = false;
    SimRegistryKeys& Keys(RegistryRoot root, RegistryView view) {
        return view == RegistryView::Native64 && wow64 ? Hive(root).keys64 : Hive(root).keys;
    }
    std::set<RegistryKey> openKeys;
    std::map<RegistryKey, std::pair<RegistryRoot, std::string>> keyPaths;
    RegistryKey nextKey = 0x100;

    WindowHandle NewWindowHandle() { return m_nextWindow += 4; }

    // The programs running on the desktop (each SimPlatform while it lives), the one that
    // holds the claim of one copy per session, and the window in front.
    std::vector<SimPlatform*> programs;
    SimPlatform* oneCopy = nullptr;
    WindowHandle foreground = 0;
    // The top-level windows of the programs that run, the front one first; the file each
    // process runs from; the file each shortcut names (a shortcut not here names none).
    std::vector<TopLevelWindow> topLevelWindows;
    std::map<unsigned long, std::string> processImages;
    std::map<std::string, std::string> shortcutTargets;
    // Sends the message to every top-level window of every program, as HWND_BROADCAST.
    void Broadcast(unsigned message);

private:
    std::vector<SimHotKey> m_hotKeys;
    WindowHandle m_nextWindow = 0x10000;
};
