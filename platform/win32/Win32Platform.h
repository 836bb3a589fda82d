#pragma once
// Platform on the real Win32 calls. This header stays free of <windows.h>: the program's
// entry and the Wine tests include it beside portable headers.

#include <map>
#include <memory>

#include "platform/Platform.h"
#include "platform/win32/DpiCalls.h"
#include "platform/win32/ModalRunner.h"

class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    std::string AnsiFromUtf16(std::u16string_view text) const override;
    std::u16string Utf16FromAnsi(std::string_view text) const override;
    const LeadBytes& LeadByteTable() const override { return m_leadBytes; }

    bool RegisterGlobalHotKey(WindowHandle window, int id, unsigned modifiers,
                              unsigned virtualKey) override;
    void UnregisterGlobalHotKey(WindowHandle window, int id) override;

    unsigned long OpenWithShell(WindowHandle owner, const std::string& file) override;
    std::string SystemErrorText(unsigned long error) override;
    bool IsKeyDown(unsigned virtualKey) override;
    void AddNotifyIcon(const TrayIconRecord& record) override;
    void ModifyNotifyIcon(const TrayIconRecord& record) override;
    void DeleteNotifyIcon(WindowHandle window, unsigned id) override;
    unsigned TaskbarCreatedMessage() override;

    FileRead ReadFileContent(const std::string& path, std::string& content) override;
    bool ReplaceFileContent(const std::string& path, const std::string& content) override;

    int ShowMessageBox(WindowHandle owner, const std::string& text, const char* caption,
                       unsigned type) override;

    int RunModal(DialogClient& dialog, int templateId, WindowHandle owner) override;
    void EndModal(WindowHandle dialog, int result) override;
    bool HandleDialogKeys(WindowHandle dialog, const QueuedMessage& message) override;

    std::string ControlText(WindowHandle dialog, int controlId) override;
    void SetControlText(WindowHandle dialog, int controlId, const std::string& text) override;
    int ListBoxAddString(WindowHandle dialog, int controlId, const std::string& text) override;
    int ListBoxCurSel(WindowHandle dialog, int controlId) override;
    void ListBoxDeleteString(WindowHandle dialog, int controlId, int index) override;
    void SetListBoxRedraw(WindowHandle dialog, int controlId, bool redraw) override;
    std::optional<int> FocusControlId(WindowHandle dialog) override;

    void ShowWindowCommand(WindowHandle window, int command) override;
    void RestoreToFront(WindowHandle window) override;
    unsigned ShowRunningCopyMessage() override;
    void AskRunningCopyToShow() override;
    bool IsMinimised(WindowHandle window) override;
    std::intptr_t SendWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                    std::intptr_t lParam) override;
    void PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wParam,
                           std::intptr_t lParam) override;
    void StartWindowTimer(WindowHandle window, unsigned id, unsigned milliseconds) override;
    void StopWindowTimer(WindowHandle window, unsigned id) override;
    bool AppendAboutToSystemMenu(WindowHandle window, unsigned command,
                                 const std::string& text) override;
    std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) override;
    void ShowHelp(WindowHandle window) override;
    bool AnyModifierDown() override;

    PaintContext BeginWindowPaint(WindowHandle window) override;
    void EndWindowPaint(WindowHandle window, PaintContext context) override;
    int SystemMetric(int index) override;
    unsigned WindowDpi(WindowHandle window) override;
    int SystemMetricForDpi(int index, unsigned dpi) override;
    ClientSize WindowClientSize(WindowHandle window) override;
    void DrawIconAt(PaintContext context, int x, int y, IconHandle icon) override;

    IconHandle LoadIconResource(unsigned id) override;
    std::string LoadStringResource(unsigned id) override;

    std::string ApplicationTitle() override;
    std::optional<std::string> ModuleFileName() override;
    std::optional<std::string> CurrentDirectory() override;
    bool ChangeCurrentDirectory(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    std::string CommandLineArguments() override;
    [[noreturn]] void ExitProcessNow(int status) override;
    bool ClaimOneCopyPerSession() override;

    long CreateRegistryKey(RegistryRoot root, const std::string& subKey,
                           RegistryKey& key) override;
    long SetStringValue(RegistryKey key, const std::string& name,
                        const std::string& dataWithTerminator) override;
    void CloseRegistryKey(RegistryKey key) override;

private:
    struct OpenPaint;   // the PAINTSTRUCT of one BeginPaint, until its EndPaint

    using LibraryFunction = void (*)();   // as loaded, before the cast to its own type

    // GetOpenFileNameA, loaded on first use; null when its library cannot be loaded.
    LibraryFunction OpenFileDialogFunction();

    LeadBytes m_leadBytes{};
    ModalRunner m_modal;
    DpiCalls m_dpi;
    std::map<PaintContext, std::unique_ptr<OpenPaint>> m_paints;
    unsigned m_taskbarCreated = 0;   // registered on first use
    unsigned m_showRunningCopy = 0;  // registered on first use
    void* m_oneCopyClaim = nullptr;  // the mutex handle, closed with the platform
    LibraryFunction m_getOpenFileName = nullptr;
};
