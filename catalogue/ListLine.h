#pragma once
#include <string>
#include <string_view>

// The list line of a new binding: "文件：" + file name + "   热键：" + key name.
std::string MakeListLine(std::string_view fileName, std::string_view keyName);
