#include "../ui/HotKeyDlg.h"
