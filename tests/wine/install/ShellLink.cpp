/*
 * Reads a shortcut through COM: a shell link object loads the file from a stream, and ReadLoaded
 * copies path, working folder and arguments out of it. A failure at one step, from creating the
 * object to the last text, leaves the result empty.
 */
#include "ShellLink.h"

#include "platform/win32/WindowsApi.h"
#include <objbase.h>
#include <shlobj.h>
#include <shlwapi.h>

namespace install {

namespace {

constexpr int kTextUnits = 4 * MAX_PATH;

// Owns one reference and releases it at the end. Copying is barred because a copy would release
// the same reference again.
template <typename Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer() {
        if (m_pointer) m_pointer->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;

    Interface* get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    // Hands out the address without releasing what is held, so a pointer is to be filled once
    // only.
    void** Out() { return reinterpret_cast<void**>(&m_pointer); }
    Interface** TypedOut() { return &m_pointer; }

private:
    Interface* m_pointer = nullptr;
};

std::optional<ShortcutTarget> ReadLoaded(IShellLinkA& link) {
    char text[kTextUnits];
    ShortcutTarget target;
    // SLGP_RAWPATH gives the path as the link stores it, with environment variables unexpanded.
    if (FAILED(link.GetPath(text, kTextUnits, nullptr, SLGP_RAWPATH))) return std::nullopt;
    target.path = text;
    if (FAILED(link.GetWorkingDirectory(text, kTextUnits))) return std::nullopt;
    target.workingDirectory = text;
    if (FAILED(link.GetArguments(text, kTextUnits))) return std::nullopt;
    target.arguments = text;
    return target;
}

}  // namespace

std::optional<ShortcutTarget> ReadShortcut(const std::string& linkPath) {
    const HRESULT initialised = CoInitialize(nullptr);
    std::optional<ShortcutTarget> target;
    {
        // The block around these pointers releases them before CoUninitialize, after which their
        // objects must not be touched.
        ComPointer<IShellLinkA> link;
        ComPointer<IPersistStream> persist;
        ComPointer<IStream> stream;
        // A stream on the file, because IPersistFile wants the path in UTF-16.
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IShellLinkA, link.Out())) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistStream, persist.Out())) &&
            SUCCEEDED(SHCreateStreamOnFileA(linkPath.c_str(), STGM_READ | STGM_SHARE_DENY_NONE,
                                            stream.TypedOut())) &&
            SUCCEEDED(persist->Load(stream.get()))) {
            target = ReadLoaded(*link.get());
        }
    }
    // S_FALSE, for a thread already initialised, is a success too and needs its CoUninitialize; a
    // failed call must not be balanced.
    if (SUCCEEDED(initialised)) CoUninitialize();
    return target;
}

}  // namespace install
