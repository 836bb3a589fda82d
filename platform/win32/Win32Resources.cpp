// Resources of the executable.
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32Resources final : public Resources {
public:
    explicit Win32Resources(const TextCodePages& texts) : m_texts(texts) {}
    IconHandle LoadIconResource(unsigned id) override;
    std::string LoadStringResource(unsigned id) override;

private:
    const TextCodePages& m_texts;
};

}  // namespace

IconHandle Win32Resources::LoadIconResource(unsigned id) {
    return reinterpret_cast<IconHandle>(LoadIconA(ExecutableInstance(), MAKEINTRESOURCEA(id)));
}

// Read in UTF-16 as the resource holds it: through LoadStringA the system's code page would
// turn the Chinese into "?" on any system but 936.
std::string Win32Resources::LoadStringResource(unsigned id) {
    const wchar_t* resource = nullptr;
    // With no buffer, the text in the resource itself, not terminated.
    const int length = LoadStringW(ExecutableInstance(), id, reinterpret_cast<wchar_t*>(&resource), 0);
    if (length <= 0 || !resource) return {};
    const std::u16string text(reinterpret_cast<const char16_t*>(resource), static_cast<std::size_t>(length));
    return m_texts.program().AnsiFromUtf16(text);
}

std::unique_ptr<Resources> MakeWin32Resources(const TextCodePages& texts) {
    return std::make_unique<Win32Resources>(texts);
}
