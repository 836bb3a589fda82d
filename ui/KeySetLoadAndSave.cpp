// The key set file: loaded once at start-up with the report of the bindings that got no
// hotkey (or of a file too large to be a key set, or of a link to no file), saved by "保存"
// and after each deletion.
#include <utility>

#include "catalogue/FailureTexts.h"
#include "catalogue/HotKeyCatalogue.h"
#include "catalogue/KeySetFile.h"
#include "catalogue/ListLine.h"
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

PauseFor CHotKeyDlg::PauseAnswering() {
    return [this](unsigned milliseconds) { m_platform.windows.PauseWhileAnswering(GetSafeHwnd(), milliseconds); };
}

void CHotKeyDlg::LoadKeySet() {
    std::vector<std::size_t> inexactPaths;
    const std::vector<HotKeyItem> entries =
        ReadKeySetFile(m_platform.files, m_platform.codePage, m_strKeySetPath, m_keySetOnDisk,
                       &inexactPaths, PauseAnswering());
    // Drawn once when all lines are in, not once per line.
    m_platform.controls.SetListBoxRedraw(GetSafeHwnd(), IDC_LIST_KEYS, false);
    for (const HotKeyItem& item : entries) {
        m_platform.controls.ListBoxAddString(GetSafeHwnd(), IDC_LIST_KEYS,
                                             ShownListLine(item.strKeyDesc));
        g_hotKeyList.AddTail(item);
    }
    m_platform.controls.SetListBoxRedraw(GetSafeHwnd(), IDC_LIST_KEYS, true);
    const auto unregistered =
        RegisterLoadedBindings(m_platform.hotKeys, GetSafeHwnd(), entries, inexactPaths);
    m_loadReport = unregistered.empty() ? ShownText() : UnregisteredBindingsText(unregistered);
    // Left as it is: the next save keeps it in KeySet.ini.bak first.
    if (m_keySetOnDisk.found() == FileStore::FileRead::TooLarge)
        m_loadReport = ShownText::Fixed("KeySet.ini太大，不是热键设置文件，未读取。");
    // The window runs as with no file; the next save makes the target through the link.
    if (m_keySetOnDisk.found() == FileStore::FileRead::LeadsNowhere)
        m_loadReport = ShownText::Fixed("KeySet.ini是一个链接，它指向的文件不存在。");
}

void CHotKeyDlg::OnReportLoad() {
    const ShownText report = std::exchange(m_loadReport, ShownText());
    if (!report.empty()) AfxMessageBox(report);
}

void CHotKeyDlg::SaveKeySet() {
    const KeySetSaved saved =
        SaveKeySetFile(m_platform.files, m_platform.codePage, m_strKeySetPath, g_hotKeyList,
                       m_keySetOnDisk, PauseAnswering());
    if (saved == KeySetSaved::Failed) {
        AfxMessageBox("热键保存失败，请检查KeySet.ini是否可写！");
        return;
    }
    AfxMessageBox("热键保存成功，下次启动将自动注册保存的热键！");
    if (saved == KeySetSaved::SavedAfterOutsideChange)
        AfxMessageBox("KeySet.ini在程序运行期间被其他程序修改过，修改后的内容已另存为KeySet.ini.bak。");
    if (saved == KeySetSaved::SavedAfterTooLarge)
        AfxMessageBox("原KeySet.ini太大，不是热键设置文件，已另存为KeySet.ini.bak。");
}

void CHotKeyDlg::OnSave() { SaveKeySet(); }
