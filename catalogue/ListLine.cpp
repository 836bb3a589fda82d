#include "catalogue/ListLine.h"

namespace {
constexpr std::string_view kFileLabel = "文件：";
constexpr std::string_view kKeyLabel = "   热键：";
}  // namespace

std::string MakeListLine(std::string_view fileName, std::string_view keyName) {
    std::string line(kFileLabel);
    line += fileName;
    line += kKeyLabel;
    line += keyName;
    return line;
}

// The key label is the last one: a file name may hold the same characters, a key name not.
// Its blanks are single bytes in every code page, so it can start no second byte.
ShownText ShownListLine(std::string_view line) {
    const std::size_t keyLabel = line.rfind(kKeyLabel);
    if (line.substr(0, kFileLabel.size()) != kFileLabel || keyLabel == std::string_view::npos)
        return ShownText::System(line);
    return ShownText::Fixed(kFileLabel)
        .AddSystem(line.substr(kFileLabel.size(), keyLabel - kFileLabel.size()))
        .AddFixed(kKeyLabel)
        .AddSystem(line.substr(keyLabel + kKeyLabel.size()));
}
