#pragma once
// A text from a header, through a macro: the launcher converts the whole translation unit.
#define LITERAL_TABLE_TIP "个人系统热键设置 v1.1"
