// The painting of a window.
#include <map>
#include <memory>

#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace {

// Lets callers paint with a plain handle value while the PAINTSTRUCT that Windows wants back stays
// here. The begin files it in a map under the device context, and the end finds it there, so each
// successful begin needs one end with the same window and context.
class Win32Painting final : public Painting {
public:
    PaintContext BeginWindowPaint(WindowHandle window) override;
    void EndWindowPaint(WindowHandle window, PaintContext context) override;
    ClientSize WindowClientSize(WindowHandle window) override;
    void DrawIconAt(PaintContext context, int x, int y, IconHandle icon) override;

private:
    struct OpenPaint {   // the PAINTSTRUCT of one BeginPaint, until its EndPaint
        PAINTSTRUCT paint{};
    };
    std::map<PaintContext, std::unique_ptr<OpenPaint>> m_paints;
};

}  // namespace

PaintContext Win32Painting::BeginWindowPaint(WindowHandle window) {
    auto open = std::make_unique<OpenPaint>();
    const HDC context = BeginPaint(Hwnd(window), &open->paint);
    // Nothing is stored for a failed begin, so 0 needs no matching end.
    if (!context) return 0;
    const auto key = reinterpret_cast<PaintContext>(context);
    m_paints[key] = std::move(open);
    return key;
}

void Win32Painting::EndWindowPaint(WindowHandle window, PaintContext context) {
    const auto open = m_paints.find(context);
    // Ignores 0 and a context already ended.
    if (open == m_paints.end()) return;
    EndPaint(Hwnd(window), &open->second->paint);
    m_paints.erase(open);
}

ClientSize Win32Painting::WindowClientSize(WindowHandle window) {
    RECT client{};
    GetClientRect(Hwnd(window), &client);
    // Should GetClientRect fail, the zeroed rectangle gives 0 by 0.
    return ClientSize{client.right - client.left, client.bottom - client.top};
}

void Win32Painting::DrawIconAt(PaintContext context, int x, int y, IconHandle icon) {
    DrawIcon(reinterpret_cast<HDC>(context), x, y, reinterpret_cast<HICON>(icon));
}

std::unique_ptr<Painting> MakeWin32Painting() { return std::make_unique<Win32Painting>(); }
