#include "VersionResource.h"

#include "platform/win32/WindowsApi.h"
#include "tests/wine/support/WideText.h"

#include <cstdio>
#include <vector>

namespace install {

std::optional<std::string> FileDescriptionOf(const std::string& program) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(program.c_str(), &handle);
    if (size == 0) return std::nullopt;
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(program.c_str(), 0, size, block.data())) return std::nullopt;

    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof(Translation)) {
        return std::nullopt;
    }
    wchar_t entry[64];
    std::swprintf(entry, 64, L"\\StringFileInfo\\%04x%04x\\FileDescription",
                  translations->language, translations->codePage);
    wchar_t* text = nullptr;
    if (!VerQueryValueW(block.data(), entry, reinterpret_cast<void**>(&text), &length) ||
        length == 0) {
        return std::nullopt;
    }
    return AnsiFromWide(std::wstring(text));
}

}  // namespace install
