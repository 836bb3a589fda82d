#include "ui/HotKeyDlg.h"
