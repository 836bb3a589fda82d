// Message boxes.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

class Win32MessageBoxes final : public MessageBoxes {
public:
    int ShowMessageBox(WindowHandle owner, const std::string& text, const char* caption,
                       unsigned type) override;
};

}  // namespace

int Win32MessageBoxes::ShowMessageBox(WindowHandle owner, const std::string& text, const char* caption,
                                  unsigned type) {
    return MessageBoxA(Hwnd(owner), text.c_str(), caption, type);
}

std::unique_ptr<MessageBoxes> MakeWin32MessageBoxes() {
    return std::make_unique<Win32MessageBoxes>();
}
