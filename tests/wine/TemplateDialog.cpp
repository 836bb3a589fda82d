#include "TemplateDialog.h"

#include <cstring>

namespace {

// The template without WS_VISIBLE: the layout is the same, and a window that was never
// shown is destroyed at once.
std::string HiddenTemplate(std::string bytes) {
    // DLGTEMPLATEEX begins with version 1 and 0xFFFF, its style at byte 12; DLGTEMPLATE
    // begins with its style.
    const bool extended = bytes.size() >= 16 && bytes.compare(0, 4, "\x01\x00\xff\xff", 4) == 0;
    const size_t at = extended ? 12 : 0;
    if (bytes.size() < at + sizeof(DWORD)) return {};
    DWORD style;
    std::memcpy(&style, bytes.data() + at, sizeof style);
    style &= ~DWORD(WS_VISIBLE);
    std::memcpy(bytes.data() + at, &style, sizeof style);
    return bytes;
}

INT_PTR CALLBACK Procedure(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

}  // namespace

TemplateDialog::TemplateDialog(const KeyrunnerImage& image, int templateId)
    : m_template(HiddenTemplate(image.Bytes(RT_DIALOG, templateId))),
      m_window(m_template.empty()
                   ? nullptr
                   : CreateDialogIndirectParamW(image.module(),
                                                reinterpret_cast<LPCDLGTEMPLATEW>(m_template.data()),
                                                nullptr, Procedure, 0)) {}

TemplateDialog::~TemplateDialog() {
    if (m_window) DestroyWindow(m_window);
}
