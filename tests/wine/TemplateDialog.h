#pragma once
// A dialog of this process made from one of Keyrunner's templates, not shown: the window
// system's own reading of the template, which a test can measure and walk. Unicode, as the
// program makes it, so that its texts are those the program shows on any code page.

#include "platform/win32/WindowsApi.h"

#include <string>

#include "KeyrunnerImage.h"

class TemplateDialog {
public:
    TemplateDialog(const KeyrunnerImage& image, int templateId);
    ~TemplateDialog();
    TemplateDialog(const TemplateDialog&) = delete;
    TemplateDialog& operator=(const TemplateDialog&) = delete;

    // Null when the program has no such template.
    HWND handle() const { return m_window; }

private:
    std::string m_template;
    HWND m_window;
};
