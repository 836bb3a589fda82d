/*
 * Runs one child job chosen by the first command-line argument. RunAsChild matches that argument
 * against the two option prefixes and hands the rest of it, as a file name, to SaveUntilKilled or
 * Report; an empty optional means neither matched. KillTestContents builds equal strings on every
 * call, so separate processes can each make them.
 */
#include "tests/wine/PlatformChildren.h"

#include <cstring>

#include "platform/win32/Win32Platform.h"
#include "tests/wine/support/Files.h"
#include "tests/wine/support/WideText.h"

namespace {

// The value of `--option=VALUE` when the argument is that option.
std::optional<std::string> OptionValue(const char* argument, const char* option) {
    const std::size_t length = std::strlen(option);
    if (std::strncmp(argument, option, length) != 0) return std::nullopt;
    return std::string(argument + length);
}

int SaveUntilKilled(const std::string& file) {
    Win32Platform platform;
    const auto contents = KillTestContents();
    const std::u16string path = U16FromAnsi(file);
    // The bound ends a child that nobody kills.
    for (int save = 0; save < 100000; ++save) {
        // The index runs 1, 2, 1, 2, so successive saves differ in both letter and length.
        platform.files.ReplaceFileContent(path, contents[1 + save % 2]);
    }
    return 0;
}

int Report(const std::string& file) {
    Win32Platform platform;
    const std::string seen = AnsiFromU16(platform.process.ModuleFileName().value_or(u"(none)")) + "\n" +
                             platform.process.ApplicationTitle() + "\n" +
                             AnsiFromU16(platform.process.CommandLineArguments());
    return WriteFileBytes(file, seen) ? 0 : 1;
}

}  // namespace

std::array<std::string, 3> KillTestContents() {
    std::array<std::string, 3> contents{std::string(1 << 20, 'o'), std::string(3 << 20, 'a'),
                                        std::string(2 << 20, 'b')};
    // A newline replaces every 4096th byte from offset 4096 on; the lengths stay the same.
    for (std::string& content : contents)
        for (std::size_t i = 4096; i < content.size(); i += 4096) content[i] = '\n';
    return contents;
}

std::optional<int> RunAsChild(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    if (const auto file = OptionValue(argv[1], kChildSavesOption)) return SaveUntilKilled(*file);
    if (const auto file = OptionValue(argv[1], kChildReportOption)) return Report(*file);
    return std::nullopt;
}
