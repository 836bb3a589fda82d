#include "catalogue/ListLine.h"

std::string MakeListLine(std::string_view fileName, std::string_view keyName) {
    std::string line = "文件：";
    line += fileName;
    line += "   热键：";
    line += keyName;
    return line;
}
