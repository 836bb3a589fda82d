#pragma once
// A simulated desktop with Keyrunner's main dialog open on it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeyrunnerResources.h"
#include "app/HotKeyApp.h"
#include "catalogue/HotKeyList.h"
#include "platform/sim/SimPlatform.h"
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

inline constexpr const char16_t* kKeySetFile = u"C:\\Tools\\KeySet.ini";
inline constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The boxes that a deletion and a save show.
inline constexpr const char* kDeleteQuestion = "确定删除吗?";
inline constexpr const char* kSaved = "热键保存成功，下次启动将自动注册保存的热键！";
inline constexpr const char* kSaveFailed = "热键保存失败，请检查KeySet.ini是否可写！";
// After the save's own box, when the file as found went into KeySet.ini.bak first.
inline constexpr const char* kKeptOutsideChange =
    "KeySet.ini在程序运行期间被其他程序修改过，修改后的内容已另存为KeySet.ini.bak。";
inline const std::u16string kBackup = std::u16string(kKeySetFile) + u".bak";

class DialogTest : public ::testing::Test {
protected:
    // On a system whose ANSI code page is 936 unless another is given.
    explicit DialogTest(unsigned codePage = 936) : sim(desktop, u"C:\\Tools\\Keyrunner.exe", codePage) {
        DescribeKeyrunnerResources(sim);
        g_hotKeyList.RemoveAll();
    }
    ~DialogTest() override { g_hotKeyList.RemoveAll(); }

    // Opens the dialog as the application's main window, as start-up does.
    void Open() {
        dlg = std::make_unique<CHotKeyDlg>(app);
        app.m_pMainWnd = dlg.get();
        window = sim.OpenDialog(*dlg, IDD_HOTKEY_DIALOG);
    }
    // Ends the run as the program's exit does: the window, the dialog and the list are gone,
    // so that the next Open() is the next start.
    void Close() {
        sim.DestroyWindowNow(window);
        dlg.reset();
        g_hotKeyList.RemoveAll();
    }

    std::vector<std::string>& ListLines() { return sim.Control(window, IDC_LIST_KEYS).items; }
    std::string PathBox() { return sim.Control(window, IDC_EDIT_PATH).text; }
    std::string KeyBox() { return sim.Control(window, IDC_EDIT_HOTKEY).text; }

    // The dialog gives the path in UTF-16; an ANSI one is taken in the system's code page.
    void ChooseProgram(const std::u16string& path) {
        const std::u16string name = path.substr(path.find_last_of(u'\\') + 1);
        sim.fileDialogAnswers.push_back(OpenFileAnswer{path, name});
        sim.Click(window, IDC_BTN_SELECT);
    }
    void ChooseProgram(const std::string& path) { ChooseProgram(sim.Utf16FromAnsi(path)); }
    void PressInKeyBox(unsigned virtualKey, bool alt = false) {
        sim.SetFocus(window, IDC_EDIT_HOTKEY);
        sim.PostKey(window, virtualKey, alt);
        sim.Pump();
    }
    // Chooses a program, captures a key and presses Add; returns the texts of the boxes shown.
    std::vector<std::string> AddBinding(const std::string& path, unsigned virtualKey) {
        const std::size_t before = sim.messageBoxes.size();
        ChooseProgram(path);
        PressInKeyBox(virtualKey);
        sim.Click(window, IDC_BTN_ADD);
        return BoxTextsSince(before);
    }
    std::vector<std::string> BoxTextsSince(std::size_t before) {
        std::vector<std::string> texts;
        for (std::size_t i = before; i < sim.messageBoxes.size(); ++i)
            texts.push_back(sim.messageBoxes[i].text);
        return texts;
    }
    void DoubleClickLine(int line) {
        sim.Control(window, IDC_LIST_KEYS).selection = line;
        sim.Click(window, IDC_LIST_KEYS, win::kLbnDblClk);
    }
    std::vector<int> ListIds() {
        std::vector<int> ids;
        for (const HotKeyItem& item : g_hotKeyList) ids.push_back(item.nId);
        return ids;
    }

    SimDesktop desktop;
    SimPlatform sim;
    CHotKeyApp app{sim};
    std::unique_ptr<CHotKeyDlg> dlg;
    WindowHandle window = 0;
};
