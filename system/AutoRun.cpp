// "设置成开机启动": the program enters itself into the logon start list.
#include "system/StartDirectory.h"
#include "ui/HotKeyDlg.h"

namespace {
constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kValueName = "Keyrunner";
constexpr const char* kAdded = "恭喜你,添加成功";
constexpr const char* kRefused = "添加失败，可能是权限问题！";
}  // namespace

void CHotKeyDlg::OnAutoRun() {
    // Asked for before the key is opened, so that without a command the registry stays untouched.
    const auto command = LogonCommand(m_platform);
    if (!command) {
        AfxMessageBox(kRefused);
        return;
    }
    RegistryKey key = 0;
    if (m_platform.CreateMachineKey(kRunKey, key) != win::kErrorSuccess) {
        AfxMessageBox(kRefused);
        return;
    }
    std::string data = *command;
    data += '\0';   // REG_SZ data counts its terminating zero
    const long set = m_platform.SetStringValue(key, kValueName, data);
    // A refused write shows the same text as a key that would not open; each way through ends in
    // one message box.
    AfxMessageBox(set == win::kErrorSuccess ? kAdded : kRefused);
    // Reached whichever way the write went; the two early returns hold no open key.
    m_platform.CloseRegistryKey(key);
}
