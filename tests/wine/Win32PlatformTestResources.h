#pragma once
// Resources of the Wine tests: a small dialog for the modal runner, strings for the
// resource loader and the program's notification-area icon. Shared by the resource script
// and the tests.

#define IDD_PROBE 900
#define IDC_PROBE_EDIT 901
#define IDC_PROBE_LIST 902

#define IDS_PROBE_SHORT 910
#define IDS_PROBE_LONG 911

#define IDI_PROBE_TRAY 920

#define PROBE_CAPTION "探针"
#define PROBE_SHORT_TEXT "关于 探针(&A)..."
// Longer than the loader's first buffer, in double-byte characters.
#define PROBE_LONG_TEXT "个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置个人系统热键设置"
