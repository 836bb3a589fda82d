// Our names for controls, as screen readers get them: a named control is subclassed, and
// when a client asks for the accessible object of its client area (WM_GETOBJECT) it gets
// the window system's standard object wrapped with the name and description
// (NamedAccessible). oleacc and the COM libraries are loaded at the first such request,
// so that a start without a screen reader costs nothing.
#include <utility>

#include "platform/win32/NamedAccessible.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowText.h"
#include "platform/win32/WindowsApi.h"

namespace {

// oleacc's, ole32's and oleaut32's calls, once loaded.
struct AccessibilityCalls {
    HRESULT(WINAPI* createStdAccessibleObject)(HWND, LONG, REFIID, void**) = nullptr;
    LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    HRESULT(WINAPI* coInitializeEx)(void*, DWORD) = nullptr;
    SysAllocStringCall sysAllocString = nullptr;
};

struct NamedControl;

class Win32AccessibleNames final : public AccessibleNames {
public:
    explicit Win32AccessibleNames(const TextCodePages& texts) : m_texts(texts) {}

    void SetAccessibleName(WindowHandle dialog, int controlId, const AccessibleText& text) override;

    // The answer to WM_GETOBJECT for a named control's client area: an object made for
    // this request, handed over to the client. 0 leaves the request to the control.
    LRESULT AnswerClientRequest(HWND control, WPARAM flags, const NamedControl& named);

private:
    const AccessibilityCalls* LoadedCalls();

    const TextCodePages& m_texts;
    std::unique_ptr<AccessibilityCalls> m_calls;
    bool m_loadTried = false;
    bool m_apartmentTried = false;
};

constexpr const wchar_t* kNamedControlProperty = L"Keyrunner.NamedControl";

// What a named control carries, from its naming until its destruction: its texts as the
// program gave them, turned into UTF-16 when a client asks. The controls are Unicode
// windows, and the subclass keeps them so: an ANSI procedure in between would carry their
// texts through the system's code page.
struct NamedControl {
    Win32AccessibleNames* names;   // the platform's: it outlives every window
    WNDPROC previous;
    AccessibleText text;
};

NamedControl* NamedControlOf(HWND control) {
    return static_cast<NamedControl*>(GetPropW(control, kNamedControlProperty));
}

LRESULT CALLBACK NamedControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    NamedControl* named = NamedControlOf(control);
    if (!named) return DefWindowProcW(control, message, wParam, lParam);
    const WNDPROC previous = named->previous;
    // The object identifier is a 32-bit value, whatever the width of LPARAM.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (const LRESULT answer = named->names->AnswerClientRequest(control, wParam, *named))
            return answer;
    } else if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(control, kNamedControlProperty);
        delete named;
    }
    return CallWindowProcW(previous, control, message, wParam, lParam);
}

void Win32AccessibleNames::SetAccessibleName(WindowHandle dialog, int controlId,
                                             const AccessibleText& text) {
    const HWND control = GetDlgItem(Hwnd(dialog), controlId);
    if (!control) return;
    if (NamedControl* named = NamedControlOf(control)) {
        named->text = text;
        return;
    }
    auto* named = new NamedControl{this, nullptr, text};
    if (SetPropW(control, kNamedControlProperty, named)) {
        named->previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NamedControlProcedure)));
        if (named->previous) return;
        RemovePropW(control, kNamedControlProperty);
    }
    delete named;
}

const AccessibilityCalls* Win32AccessibleNames::LoadedCalls() {
    if (m_loadTried) return m_calls.get();
    m_loadTried = true;
    auto calls = std::make_unique<AccessibilityCalls>();
    const HMODULE oleacc = SystemLibrary(L"oleacc.dll");
    calls->createStdAccessibleObject =
        reinterpret_cast<decltype(AccessibilityCalls::createStdAccessibleObject)>(
            FunctionOf(oleacc, "CreateStdAccessibleObject"));
    calls->lresultFromObject = reinterpret_cast<decltype(AccessibilityCalls::lresultFromObject)>(
        FunctionOf(oleacc, "LresultFromObject"));
    calls->coInitializeEx = reinterpret_cast<decltype(AccessibilityCalls::coInitializeEx)>(
        SystemLibraryFunction(L"ole32.dll", "CoInitializeEx"));
    calls->sysAllocString = reinterpret_cast<SysAllocStringCall>(
        SystemLibraryFunction(L"oleaut32.dll", "SysAllocString"));
    if (calls->createStdAccessibleObject && calls->lresultFromObject && calls->coInitializeEx &&
        calls->sysAllocString)
        m_calls = std::move(calls);
    return m_calls.get();
}

LRESULT Win32AccessibleNames::AnswerClientRequest(HWND control, WPARAM flags,
                                                  const NamedControl& named) {
    const AccessibilityCalls* calls = LoadedCalls();
    if (!calls) return 0;
    // LresultFromObject marshals the object through COM, which wants the thread in an
    // apartment. The dialog's thread stays in it until the process ends: the objects that
    // clients hold live there, and its message loops serve their calls.
    if (!m_apartmentTried) {
        m_apartmentTried = true;
        calls->coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    }
    IAccessible* standard = nullptr;
    if (FAILED(calls->createStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    const std::optional<int> describingId = named.text.descriptionFromControl;
    const HWND describing = describingId ? GetDlgItem(GetParent(control), *describingId) : nullptr;
    IAccessible* accessible = NewNamedAccessible(
        standard, m_texts.Shown(named.text.name),
        describing ? WindowTextOf(describing) : m_texts.Shown(named.text.description),
        calls->sysAllocString);
    const LRESULT answer = calls->lresultFromObject(IID_IAccessible, flags, accessible);
    accessible->Release();   // the answer holds its own reference until the client takes it
    // A failure is a negative HRESULT; the control's own answer is better than none.
    return answer > 0 ? answer : 0;
}

}  // namespace

std::unique_ptr<AccessibleNames> MakeWin32AccessibleNames(const TextCodePages& texts) {
    return std::make_unique<Win32AccessibleNames>(texts);
}
