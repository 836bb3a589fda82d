#pragma once
// A window's accessible object as a screen reader gets it, and its answers as code page
// 936 bytes, the form of the tests' literals, whatever the system's code page. A client of accessible objects needs its thread in a COM apartment
// (ComApartment) while it holds them.

#include "platform/win32/WindowsApi.h"

#include <oleacc.h>

#include <optional>
#include <string>

class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    bool entered() const { return m_entered; }

private:
    bool m_entered;
};

// Where the object lies on the screen.
struct AccessibleLocation {
    LONG left, top, width, height;
    bool operator==(const AccessibleLocation&) const = default;
};

class AccessibleObject {
public:
    // Through AccessibleObjectFromWindow, as a client in any process asks: the window
    // answers WM_GETOBJECT, or the window system makes its standard object.
    static AccessibleObject FromWindow(HWND window, LONG objectId = OBJID_CLIENT);
    // The window system's standard object, made here, without asking the window.
    static AccessibleObject Standard(HWND window, LONG objectId = OBJID_CLIENT);

    // Takes over the reference.
    explicit AccessibleObject(IAccessible* object = nullptr) : m_object(object) {}
    ~AccessibleObject();
    AccessibleObject(AccessibleObject&& other) noexcept : m_object(other.m_object) {
        other.m_object = nullptr;
    }
    AccessibleObject& operator=(AccessibleObject&&) = delete;
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    explicit operator bool() const { return m_object != nullptr; }
    IAccessible* get() const { return m_object; }
    // Gives up the reference; what Release answered (the references left).
    ULONG Release();

    // Nothing when the object has no answer: S_FALSE, a null text or a failure.
    std::optional<std::string> Name(LONG child = CHILDID_SELF) const;
    std::optional<std::string> Description(LONG child = CHILDID_SELF) const;
    std::optional<std::string> Value(LONG child = CHILDID_SELF) const;
    std::optional<std::string> DefaultAction(LONG child = CHILDID_SELF) const;
    std::optional<std::string> KeyboardShortcut(LONG child = CHILDID_SELF) const;
    std::optional<LONG> ChildCount() const;
    std::optional<LONG> Role(LONG child = CHILDID_SELF) const;
    std::optional<LONG> State(LONG child = CHILDID_SELF) const;
    std::optional<AccessibleLocation> Location(LONG child = CHILDID_SELF) const;

private:
    using TextQuestion = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    std::optional<std::string> TextAnswer(TextQuestion question, LONG child) const;
    using NumberQuestion = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);
    std::optional<LONG> NumberAnswer(NumberQuestion question, LONG child) const;

    IAccessible* m_object;
};

// Every answer of the object but its name and description, as one line of text: two
// objects that answer alike give the same line.
std::string AnswersBesideNameAndDescription(const AccessibleObject& object);

// Whether these tests run under Wine, which answers some questions otherwise than Windows.
bool RunsOnWine();
