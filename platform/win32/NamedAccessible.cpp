/*
 * Wraps a control's standard accessible object so that a client reads our name and description for
 * the control while the rest still comes from the standard object. A request for the name or
 * description first passes IsTheControl: the control itself is answered from the stored strings
 * through Answer, and a child is forwarded. The wrapper is reference counted and holds one
 * reference to the standard object, which it gives up when its own last reference goes. The
 * strings never change after construction.
 */
#include "platform/win32/NamedAccessible.h"

#include <utility>

namespace {

// The control itself, as opposed to one of its children (a line of a list). VT_EMPTY,
// which some clients pass for the object itself, must not give the window system's name.
bool IsTheControl(const VARIANT& child) {
    // CHILDID_SELF is 0, so VT_I4 with 0 is the control, while VT_I4 with 3 is its third child and
    // keeps the standard name.
    return child.vt == VT_EMPTY || (child.vt == VT_I4 && child.lVal == CHILDID_SELF);
}

// Takes over the caller's reference to the standard object: the constructor does not call AddRef
// on it, yet the destructor releases it. The pointer must not be null, because it is used without
// a check throughout.
class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible* standard, std::u16string name, std::u16string description,
                    SysAllocStringCall sysAllocString)
        : m_standard(standard), m_name(std::move(name)), m_description(std::move(description)),
          m_sysAllocString(sysAllocString) {}
    // A copy would release the standard object a second time for the one reference held.
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown. Children enumeration and the window come from the standard object; any
    // other interface it has (a service provider among them) would answer with its own
    // name, so it is not offered.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // All three identifiers give the same pointer, as COM expects of one object's identity.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
            IsEqualIID(iid, IID_IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // Each pointer handed out carries its own reference, which the client gives back with
            // Release.
            AddRef();
            return S_OK;
        }
        // What comes back here belongs to the standard object and is counted there, not in
        // m_references.
        if (IsEqualIID(iid, IID_IEnumVARIANT) || IsEqualIID(iid, IID_IOleWindow))
            return m_standard->QueryInterface(iid, object);
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        // Interlocked, so that calls from different threads do not lose a count.
        return static_cast<ULONG>(InterlockedIncrement(&m_references));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&m_references);
        // The count is returned from the local copy, because m_references no longer exists after
        // the delete.
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: the standard object's, whose late-bound calls answer as it does.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return m_standard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override {
        return m_standard->GetTypeInfo(index, locale, typeInfo);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return m_standard->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return m_standard->Invoke(member, iid, locale, flags, parameters, result, exception,
                                  argumentError);
    }

    // IAccessible: the name and the description of the control are ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsTheControl(child)) return m_standard->get_accName(child, name);
        return Answer(m_name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        // An empty description falls back to the standard one. The name has no such fallback: an
        // empty m_name is answered as an empty string.
        if (!IsTheControl(child) || m_description.empty())
            return m_standard->get_accDescription(child, description);
        return Answer(m_description, description);
    }

    // Everything else is the standard object's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return m_standard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return m_standard->get_accChildCount(count);
    }
    // Children are numbered by the standard object, and calls about them are forwarded to it, so
    // its child identifiers need no translation.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override {
        return m_standard->get_accHelpTopic(helpFile, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return m_standard->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return m_standard->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return m_standard->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return m_standard->accDoDefaultAction(child);
    }
    // Reaches only the standard object: m_name stays as it is, and get_accName goes on answering
    // with it for the control.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return m_standard->put_accValue(child, value);
    }

private:
    // Private, so the object can live only on the heap and ends only through Release.
    ~NamedAccessible() { m_standard->Release(); }

    HRESULT Answer(const std::u16string& text, BSTR* answer) const {
        // Each call allocates a new string that the client must free. No length is passed, so the
        // text ends at its first NUL. The cast holds because OLECHAR is a 16-bit unit on Windows,
        // like char16_t.
        if (!answer) return E_POINTER;
        *answer = m_sysAllocString(reinterpret_cast<const OLECHAR*>(text.c_str()));
        // A null result from the allocator is reported as lack of memory, so S_OK always comes
        // with a string.
        return *answer ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the pointer that NewNamedAccessible returns. An extra AddRef by its caller
    // would need a matching Release, or the object would never be deleted.
    LONG m_references = 1;
    IAccessible* const m_standard;
    const std::u16string m_name;
    const std::u16string m_description;
    // Called for every answer, so it must stay callable as long as the object lives.
    const SysAllocStringCall m_sysAllocString;
};

}  // namespace

// The caller owns the returned reference and ends it with Release. The reference to the standard
// object passes to the wrapper, so the caller must not release that one as well.
IAccessible* NewNamedAccessible(IAccessible* standard, std::u16string name, std::u16string description,
                                SysAllocStringCall sysAllocString) {
    return new NamedAccessible(standard, std::move(name), std::move(description), sysAllocString);
}
