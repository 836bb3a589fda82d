#pragma once
#include <string>
#include <string_view>

#include "platform/ShownText.h"

// The list line of a new binding: "文件：" + file name + "   热键：" + key name. The labels
// are the program's (code page 936), the names the system's: the line keeps both as bytes.
std::string MakeListLine(std::string_view fileName, std::string_view keyName);

// How the list box shows a line of the key set file. A line of MakeListLine's form shows
// its labels as the program's texts and its names in the system's code page, in which the
// binding's path is opened too, whichever system wrote the file; any other line (edited by
// hand) is the system's text as a whole, as the file holds it.
ShownText ShownListLine(std::string_view line);
