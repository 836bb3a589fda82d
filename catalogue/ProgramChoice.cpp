#include "catalogue/ProgramChoice.h"

namespace {

// The text in the code page, when the code page holds every character of it: turned back
// into UTF-16 it is the same text, no character lost or replaced by a look-alike.
std::optional<std::string> InCodePage(const std::u16string& text, const AnsiCodePage& codePage) {
    std::string ansi = codePage.AnsiFromUtf16(text);
    if (text.empty() || codePage.Utf16FromAnsi(ansi) != text) return std::nullopt;
    return ansi;
}

// Split in UTF-16: in code page 936 a '\' byte can be the second of a character.
std::u16string NameOf(const std::u16string& path) {
    return path.substr(path.find_last_of(u'\\') + 1);
}

}  // namespace

std::optional<ChosenProgram> ProgramToBind(const OpenFileAnswer& chosen,
                                           const AnsiCodePage& codePage, FileStore& files) {
    std::u16string kept = chosen.pathName;
    std::optional<std::string> path = InCodePage(kept, codePage);
    if (!path) {
        kept = files.ShortPathName(chosen.pathName);
        path = InCodePage(kept, codePage);
    }
    if (!path) return std::nullopt;
    std::optional<std::string> name = InCodePage(chosen.fileName, codePage);
    if (!name) name = InCodePage(NameOf(kept), codePage);
    return ChosenProgram{*path, name.value_or(std::string())};
}
