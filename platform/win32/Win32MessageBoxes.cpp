// Message boxes, through the "W" function: the program's texts read as written on any
// code page.
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideChars.h"
#include "platform/win32/WindowsApi.h"

namespace {

// Converts text and caption through the shared code pages, then blocks in the system's box until
// the user answers. Only a reference to the code pages is held, so they must outlive this object.
class Win32MessageBoxes final : public MessageBoxes {
public:
    explicit Win32MessageBoxes(const TextCodePages& texts) : m_texts(texts) {}
    int ShowMessageBox(WindowHandle owner, const ShownText& text, const ShownText& caption,
                       unsigned type) override;

private:
    const TextCodePages& m_texts;
};

}  // namespace

int Win32MessageBoxes::ShowMessageBox(WindowHandle owner, const ShownText& text,
                                      const ShownText& caption, unsigned type) {
    // Gives the chosen button's id, such as IDOK, or 0 when the box could not be made.
    return MessageBoxW(Hwnd(owner), WideChars(m_texts.Shown(text)), WideChars(m_texts.Shown(caption)),
                       type);
}

std::unique_ptr<MessageBoxes> MakeWin32MessageBoxes(const TextCodePages& texts) {
    return std::make_unique<Win32MessageBoxes>(texts);
}
