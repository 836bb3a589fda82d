#include "catalogue/HotKeyList.h"
