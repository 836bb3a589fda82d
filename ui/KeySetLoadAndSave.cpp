// The key set file: loaded once at start-up with the report of the bindings that got no
// hotkey, saved by "保存" and after each deletion.
#include "catalogue/FailureTexts.h"
#include "catalogue/HotKeyCatalogue.h"
#include "catalogue/KeySetFile.h"
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

void CHotKeyDlg::LoadKeySet() {
    std::vector<std::size_t> inexactPaths;
    const std::vector<HotKeyItem> entries =
        ReadKeySetFile(m_files, m_codePage, m_strKeySetPath, &inexactPaths);
    // Drawn once when all lines are in, not once per line.
    m_controls.SetListBoxRedraw(GetSafeHwnd(), IDC_LIST_KEYS, false);
    for (const HotKeyItem& item : entries) {
        m_controls.ListBoxAddString(GetSafeHwnd(), IDC_LIST_KEYS, item.strKeyDesc);
        g_hotKeyList.AddTail(item);
    }
    m_controls.SetListBoxRedraw(GetSafeHwnd(), IDC_LIST_KEYS, true);
    const auto unregistered = RegisterLoadedBindings(m_hotKeys, GetSafeHwnd(), entries, inexactPaths);
    m_strUnregistered = unregistered.empty() ? std::string() : UnregisteredBindingsText(unregistered);
}

void CHotKeyDlg::OnReportUnregistered() {
    const std::string report = std::move(m_strUnregistered);
    m_strUnregistered.clear();
    if (!report.empty()) AfxMessageBox(report);
}

void CHotKeyDlg::SaveKeySet() {
    if (SaveKeySetFile(m_files, m_codePage, m_strKeySetPath, g_hotKeyList))
        AfxMessageBox("热键保存成功，下次启动将自动注册保存的热键！");
    else
        AfxMessageBox("热键保存失败，请检查KeySet.ini是否可写！");
}

void CHotKeyDlg::OnSave() { SaveKeySet(); }
