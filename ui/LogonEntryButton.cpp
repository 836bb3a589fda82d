// "设置成开机启动": the program enters itself into the logon start list.
#include "system/LogonEntry.h"
#include "ui/HotKeyDlg.h"

void CHotKeyDlg::OnAutoRun() {
    const LogonEntryOutcome outcome = AddLogonEntry(m_platform.process, m_platform.registry);
    const bool added = outcome == LogonEntryOutcome::AddedForEveryUser ||
                       outcome == LogonEntryOutcome::AddedForThisUser;
    AfxMessageBox(added ? "恭喜你,添加成功" : "添加失败，可能是权限问题！");
}
