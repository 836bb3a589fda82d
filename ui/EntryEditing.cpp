// Editing the bindings: the program choice, the key capture, Add, and Delete by a
// double-click in the list or by the Delete key on the selected line.
#include "catalogue/HotKeyCatalogue.h"
#include "catalogue/KeyNames.h"
#include "catalogue/ListLine.h"
#include "catalogue/ProgramChoice.h"
#include "ui/HotKeyDlg.h"
#include "ui/resource.h"

namespace {
constexpr const char* kProgramFilter =
    "Link file(*.lnk)|*.lnk|Excution File(*.exe)|*.exe|All Files(*.*)|*.*||";
}

void CHotKeyDlg::DoDataExchange(CDataExchange& exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_EDIT_PATH, m_strFilePath);
    DDX_Text(exchange, IDC_EDIT_HOTKEY, m_strHotKey);
}

bool CHotKeyDlg::PreTranslateMessage(const QueuedMessage& message) {
    if (TakeDeleteKey(message)) return true;
    const bool keyPress = message.message == win::kWmKeyDown ||
                          (message.message == win::kWmSysKeyDown && message.wParam == win::kVkF10);
    if (keyPress && m_platform.controls.FocusControlId(GetSafeHwnd()) == IDC_EDIT_HOTKEY) {
        UpdateData(true);
        if (const auto keyName = VirtualKeyToKeyName(static_cast<unsigned>(message.wParam)))
            m_strHotKey = *keyName;
        UpdateData(false);
    }
    return CDialog::PreTranslateMessage(message);
}

// Delete pressed in the list does what a double-click on the selected line does: the same
// question, the same removal and save. With no line selected nothing happens, not even
// the question.
bool CHotKeyDlg::TakeDeleteKey(const QueuedMessage& message) {
    if (message.message != win::kWmKeyDown || message.wParam != win::kVkDelete ||
        m_platform.controls.FocusControlId(GetSafeHwnd()) != IDC_LIST_KEYS)
        return false;
    // LB_ERR (no selection) is negative.
    if (m_platform.controls.ListBoxCurSel(GetSafeHwnd(), IDC_LIST_KEYS) >= 0) OnListDblClk();
    return true;
}

void CHotKeyDlg::OnSelectProgram() {
    OpenFileRequest request;
    request.owner = GetSafeHwnd();
    request.filter = kProgramFilter;
    // A chosen shortcut stays the shortcut, with its arguments and working folder; the
    // current directory stays where it was.
    request.flags = win::kOfnOverwritePrompt | win::kOfnNoDereferenceLinks | win::kOfnNoChangeDir;
    const auto chosen = m_platform.fileDialogs.RunOpenFileDialog(request);
    if (!chosen) return;
    // The path box shows the path as the binding keeps it: the short form where the code
    // page cannot hold the chosen one. A file it cannot keep is no choice at all.
    const auto program = ProgramToBind(*chosen, m_platform.codePage, m_platform.files);
    UpdateData(true);
    m_strFilePath = program ? program->path : std::string();
    m_strFileName = program ? program->fileName : std::string();
    UpdateData(false);
    if (!program)
        AfxMessageBox("对不起，程序的路径含有KeySet.ini无法保存的字符，请移动程序或修改名称后重新选择！");
}

void CHotKeyDlg::OnAdd() {
    if (m_strFileName.empty()) {
        AfxMessageBox("请选择快捷键需要启动的程序！");
        return;
    }
    if (m_strHotKey.empty()) {
        AfxMessageBox("请输入启动程序的快捷键！");
        return;
    }
    const std::int32_t id = NewHotKeyId(g_hotKeyList, m_nAddCount);
    if (!RegisterBindingHotKey(m_platform.hotKeys, GetSafeHwnd(), id, m_strHotKey)) {
        MessageBox("对不起，热键设置错误，可能重复了，请重新设置！");
        return;
    }
    HotKeyItem item;
    item.nId = id;
    item.strKeyName = m_strFilePath;
    item.strHotKey = m_strHotKey;
    item.strKeyDesc = MakeListLine(m_strFileName, m_strHotKey);
    m_platform.controls.ListBoxAddString(GetSafeHwnd(), IDC_LIST_KEYS,
                                         ShownListLine(item.strKeyDesc));
    g_hotKeyList.AddTail(item);
    m_nAddCount = AddCountAfter(id);

    MessageBox("热键设置成功！");

    UpdateData(true);
    m_strFilePath.clear();
    m_strFileName.clear();
    m_strHotKey.clear();
    UpdateData(false);
}

void CHotKeyDlg::OnListDblClk() {
    if (MessageBox("确定删除吗?", "请确认！", win::kMbIconQuestion | win::kMbYesNo) != win::kIdYes)
        return;
    const int selected = m_platform.controls.ListBoxCurSel(GetSafeHwnd(), IDC_LIST_KEYS);
    // LB_ERR (no selection) is negative.
    if (selected < 0 || static_cast<std::size_t>(selected) >= g_hotKeyList.GetCount())
        return;
    m_platform.controls.ListBoxDeleteString(GetSafeHwnd(), IDC_LIST_KEYS, selected);
    const HotKeyItem item = g_hotKeyList.GetAt(static_cast<std::size_t>(selected));
    m_platform.hotKeys.UnregisterGlobalHotKey(GetSafeHwnd(), item.nId);
    g_hotKeyList.RemoveAt(static_cast<std::size_t>(selected));
    SaveKeySet();
}
