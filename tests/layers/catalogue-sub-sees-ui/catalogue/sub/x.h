#pragma once
#include "ui/HotKeyDlg.h"
