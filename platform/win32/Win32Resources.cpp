// Resources of the executable.
#include "platform/win32/AnsiText.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32Resources final : public Resources {
public:
    IconHandle LoadIconResource(unsigned id) override;
    std::string LoadStringResource(unsigned id) override;
};

}  // namespace

IconHandle Win32Resources::LoadIconResource(unsigned id) {
    return reinterpret_cast<IconHandle>(LoadIconA(ExecutableInstance(), MAKEINTRESOURCEA(id)));
}

std::string Win32Resources::LoadStringResource(unsigned id) {
    std::string text(256, '\0');
    for (;;) {
        const int copied = LoadStringA(ExecutableInstance(), id, text.data(), static_cast<int>(text.size()));
        if (copied <= 0) return {};
        if (!MayBeCut(copied, text.size())) {
            text.resize(static_cast<std::size_t>(copied));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

std::unique_ptr<Resources> MakeWin32Resources() { return std::make_unique<Win32Resources>(); }
