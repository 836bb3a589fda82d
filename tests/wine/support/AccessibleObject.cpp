/*
 * Holds one reference to an IAccessible and puts questions to it. The text getters go through
 * TextAnswer, Role and State through NumberAnswer, each handing over a pointer to the interface
 * method to call. AnswersBesideNameAndDescription joins the getters' answers into one line. The
 * getters use m_object unchecked, so test the object first and ask nothing after Release.
 */
#include "tests/wine/support/AccessibleObject.h"

#include "tests/wine/support/WideText.h"

namespace {

// The interface takes a child as a VT_I4 number, 0 (CHILDID_SELF) for the object itself. Such a
// variant owns no memory and needs no VariantClear.
VARIANT ChildVariant(LONG child) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = child;
    return variant;
}

}  // namespace

// S_FALSE, for a thread already in an apartment, counts as entered and needs its own
// CoUninitialize; a failed call must not be balanced by one.
ComApartment::ComApartment() : m_entered(SUCCEEDED(CoInitialize(nullptr))) {}
ComApartment::~ComApartment() {
    if (m_entered) CoUninitialize();
}

AccessibleObject AccessibleObject::FromWindow(HWND window, LONG objectId) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return AccessibleObject();
    return AccessibleObject(object);
}

AccessibleObject AccessibleObject::Standard(HWND window, LONG objectId) {
    IAccessible* object = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, objectId, IID_IAccessible,
                                         reinterpret_cast<void**>(&object))))
        return AccessibleObject();
    return AccessibleObject(object);
}

AccessibleObject::~AccessibleObject() { Release(); }

// Clearing the pointer keeps the destructor from giving up the same reference twice; an empty
// object answers 0.
ULONG AccessibleObject::Release() {
    if (!m_object) return 0;
    const ULONG left = m_object->Release();
    m_object = nullptr;
    return left;
}

std::optional<std::string> AccessibleObject::TextAnswer(TextQuestion question, LONG child) const {
    BSTR text = nullptr;
    const HRESULT result = (m_object->*question)(ChildVariant(child), &text);
    std::optional<std::string> answer;
    // S_FALSE would pass SUCCEEDED, hence the exact S_OK. An empty text that is not null still
    // counts as an answer, and SysStringLen keeps zeros inside the text.
    if (result == S_OK && text) answer = LiteralFormOf(std::wstring(text, SysStringLen(text)));
    // The string is the caller's to free; null is allowed, so this serves the unanswered case too.
    SysFreeString(text);
    return answer;
}

std::optional<std::string> AccessibleObject::Name(LONG child) const {
    return TextAnswer(&IAccessible::get_accName, child);
}

std::optional<std::string> AccessibleObject::Description(LONG child) const {
    return TextAnswer(&IAccessible::get_accDescription, child);
}

std::optional<std::string> AccessibleObject::Value(LONG child) const {
    return TextAnswer(&IAccessible::get_accValue, child);
}

std::optional<std::string> AccessibleObject::DefaultAction(LONG child) const {
    return TextAnswer(&IAccessible::get_accDefaultAction, child);
}

std::optional<std::string> AccessibleObject::KeyboardShortcut(LONG child) const {
    return TextAnswer(&IAccessible::get_accKeyboardShortcut, child);
}

std::optional<LONG> AccessibleObject::ChildCount() const {
    LONG count = 0;
    if (m_object->get_accChildCount(&count) != S_OK) return std::nullopt;
    return count;
}

std::optional<LONG> AccessibleObject::NumberAnswer(NumberQuestion question, LONG child) const {
    VARIANT number;
    VariantInit(&number);
    const HRESULT result = (m_object->*question)(ChildVariant(child), &number);
    std::optional<LONG> answer;
    // A role or state may also come as a string; that counts as no answer here, and VariantClear
    // frees it.
    if (result == S_OK && number.vt == VT_I4) answer = number.lVal;
    VariantClear(&number);
    return answer;
}

std::optional<LONG> AccessibleObject::Role(LONG child) const {
    return NumberAnswer(&IAccessible::get_accRole, child);
}

std::optional<LONG> AccessibleObject::State(LONG child) const {
    return NumberAnswer(&IAccessible::get_accState, child);
}

std::optional<AccessibleLocation> AccessibleObject::Location(LONG child) const {
    AccessibleLocation location{};
    if (m_object->accLocation(&location.left, &location.top, &location.width, &location.height,
                              ChildVariant(child)) != S_OK)
        return std::nullopt;
    return location;
}

namespace {

// The quotes tell an empty text, shown as "", from no answer, shown as none.
std::string Shown(const std::optional<std::string>& text) {
    return text ? "\"" + *text + "\"" : "none";
}

std::string Shown(const std::optional<LONG>& number) {
    return number ? std::to_string(*number) : "none";
}

}  // namespace

std::string AnswersBesideNameAndDescription(const AccessibleObject& object) {
    std::string line = "role " + Shown(object.Role()) + "; state " + Shown(object.State()) +
                       "; value " + Shown(object.Value()) + "; default action " +
                       Shown(object.DefaultAction()) + "; shortcut " +
                       Shown(object.KeyboardShortcut()) + "; location ";
    const auto location = object.Location();
    // Left, top, then size: 10,20 300x40.
    line += location ? std::to_string(location->left) + "," + std::to_string(location->top) + " " +
                           std::to_string(location->width) + "x" + std::to_string(location->height)
                     : "none";
    const auto children = object.ChildCount();
    line += "; children " + Shown(children);
    // Children count from 1, as 0 is the object itself. Without a child count the loop does not
    // run.
    for (LONG child = 1; children && child <= *children; ++child)
        line += "; child " + std::to_string(child) + " " + Shown(object.Name(child)) + " role " +
                Shown(object.Role(child));
    return line;
}

// Wine's ntdll exports wine_get_version; that of Windows does not.
bool RunsOnWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
