// Names for screen readers on real controls: the accessible object of a named control's
// client area answers its name and description, and every other question as the window
// system's standard object does; a client keeps it past the control's end, and it lets go
// of the standard object with its last reference.

#include <gtest/gtest.h>

#include "platform/win32/NamedAccessible.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"
#include "tests/wine/support/AccessibleObject.h"

namespace {

// Child ids of the controls: given to CreateWindowExW in place of a menu, and used by Name to say
// which control is meant.
constexpr int kList = 1;
constexpr int kEdit = 2;
constexpr int kHint = 3;

// Builds a window with a list, an edit field and a hint text anew for each test, so names given in
// one test do not reach the next.
class Win32AccessibleName : public testing::Test {
protected:
    Win32AccessibleName() {
        // Unicode windows, as the program's dialogs are.
        m_window = CreateWindowExW(0, L"#32770", L"探针", WS_POPUP | WS_CAPTION, 0, 0, 300, 200,
                                   nullptr, nullptr, nullptr, nullptr);
        m_list = CreateWindowExW(0, L"ListBox", L"", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_TABSTOP,
                                 5, 5, 200, 100, m_window, reinterpret_cast<HMENU>(kList),
                                 nullptr, nullptr);
        m_edit = CreateWindowExW(0, L"Edit", L"F5", WS_CHILD | WS_VISIBLE | ES_READONLY | WS_TABSTOP,
                                 5, 110, 200, 20, m_window, reinterpret_cast<HMENU>(kEdit),
                                 nullptr, nullptr);
        m_hint = CreateWindowExW(0, L"Static", L"首先选择组合键需要启动的程序", WS_CHILD | WS_VISIBLE,
                                 5, 135, 200, 20, m_window, reinterpret_cast<HMENU>(kHint),
                                 nullptr, nullptr);
        SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"文件：a.exe   热键：F2"));
        SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"文件：b.exe   热键：F3"));
    }
    ~Win32AccessibleName() override {
        // One test destroys the window itself, so the handle may already be dead here.
        if (IsWindow(m_window)) DestroyWindow(m_window);
    }
    void Name(int controlId, const AccessibleText& text) {
        m_platform.accessibleNames.SetAccessibleName(reinterpret_cast<WindowHandle>(m_window),
                                                     controlId, text);
    }

    // Declared first, so COM is entered before the platform object is made and left only after it
    // is gone.
    ComApartment m_com;
    Win32Platform m_platform;
    HWND m_window;
    HWND m_list;
    HWND m_edit;
    HWND m_hint;
};

// Sets each named object beside the standard object of the same control: the texts we gave must
// differ from it, and the other answers must equal it.
TEST_F(Win32AccessibleName, TheClientObjectHasOurTextsAndEverythingElseOfTheStandardObject) {
    ASSERT_TRUE(m_com.entered());
    Name(kList, {.name = "热键列表"});
    Name(kEdit, {.name = "组合键", .description = "BackSpace清空"});

    const AccessibleObject list = AccessibleObject::FromWindow(m_list);
    const AccessibleObject edit = AccessibleObject::FromWindow(m_edit);
    ASSERT_TRUE(list && edit);
    EXPECT_EQ(list.Name(), std::string("热键列表"));
    EXPECT_EQ(edit.Name(), std::string("组合键"));
    EXPECT_EQ(edit.Description(), std::string("BackSpace清空"));
    const AccessibleObject standardList = AccessibleObject::Standard(m_list);
    const AccessibleObject standardEdit = AccessibleObject::Standard(m_edit);
    ASSERT_TRUE(standardList && standardEdit);
    // The list was named without a description, so that question must fall through to the standard
    // object.
    EXPECT_EQ(list.Description(), standardList.Description()) << "no description of ours";
    EXPECT_EQ(AnswersBesideNameAndDescription(list), AnswersBesideNameAndDescription(standardList));
    EXPECT_EQ(AnswersBesideNameAndDescription(edit), AnswersBesideNameAndDescription(standardEdit));
    // Children 1 and 2 are the lines of the list. Our name is for the control alone and must not
    // be given for its lines.
    for (LONG line : {1, 2}) EXPECT_EQ(list.Name(line), standardList.Name(line)) << "line " << line;
    // A client that leaves the child empty means the control itself.
    VARIANT empty;
    VariantInit(&empty);
    BSTR name = nullptr;
    ASSERT_EQ(edit.get()->get_accName(empty, &name), S_OK);
    EXPECT_EQ(std::wstring(name), L"组合键");
    SysFreeString(name);

    // The objects of the window's frame and the rest are the window system's own.
    const AccessibleObject frame = AccessibleObject::FromWindow(m_edit, OBJID_WINDOW);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.Name(), AccessibleObject::Standard(m_edit, OBJID_WINDOW).Name());

    // Its window and its children's enumeration are the standard object's; what else the
    // standard object offers would answer with the window system's name.
    IOleWindow* window = nullptr;
    // Each interface obtained from QueryInterface carries a reference of its own, which the test
    // gives back with Release.
    ASSERT_EQ(edit.get()->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window)), S_OK);
    HWND answered = nullptr;
    EXPECT_EQ(window->GetWindow(&answered), S_OK);
    EXPECT_EQ(answered, m_edit);
    window->Release();
    IEnumVARIANT* children = nullptr;
    ASSERT_EQ(list.get()->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&children)), S_OK);
    children->Release();
    IUnknown* provider = nullptr;
    EXPECT_EQ(edit.get()->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(&provider)),
              E_NOINTERFACE);
    IUnknown* identity = nullptr;
    ASSERT_EQ(edit.get()->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    // COM knows an object by its IUnknown pointer, so the wrapper must answer with itself. Passing
    // the question on would give the identity of the standard object.
    EXPECT_EQ(identity, static_cast<IUnknown*>(edit.get()));
    identity->Release();
}

// The first object is taken before any naming and must give the standard name.
TEST_F(Win32AccessibleName, NamingAgainReplacesTheTextsAndAnUnnamedControlKeepsTheStandardOnes) {
    const AccessibleObject before = AccessibleObject::FromWindow(m_edit);
    ASSERT_TRUE(before);
    EXPECT_EQ(before.Name(), AccessibleObject::Standard(m_edit).Name());

    Name(kEdit, {.name = "组合键", .description = "BackSpace清空"});
    // This second call has no description, and the earlier one must go with it: the texts are
    // replaced as a set, not merged.
    Name(kEdit, {.name = "启动程序"});
    const AccessibleObject after = AccessibleObject::FromWindow(m_edit);
    ASSERT_TRUE(after);
    EXPECT_EQ(after.Name(), std::string("启动程序"));
    EXPECT_EQ(after.Description(), AccessibleObject::Standard(m_edit).Description());
}

// The description is given as a control id and not as text, so a later change of the hint must
// show without naming the edit field again.
TEST_F(Win32AccessibleName, ADescriptionFromAnotherControlIsWhatItShowsWhenAsked) {
    Name(kEdit, {.name = "启动程序", .descriptionFromControl = kHint});
    const AccessibleObject before = AccessibleObject::FromWindow(m_edit);
    ASSERT_TRUE(before);
    EXPECT_EQ(before.Name(), std::string("启动程序"));
    EXPECT_EQ(before.Description(), std::string("首先选择组合键需要启动的程序"));
    SetWindowTextW(m_hint, L"然后按下组合键");
    // A new object is taken after the change; the test does not ask the earlier one again.
    const AccessibleObject after = AccessibleObject::FromWindow(m_edit);
    ASSERT_TRUE(after);
    EXPECT_EQ(after.Description(), std::string("然后按下组合键"));
}

TEST_F(Win32AccessibleName, AClientKeepsItsObjectPastTheControlsEnd) {
    Name(kEdit, {.name = "组合键", .description = "BackSpace清空"});
    // Not const, because the test releases it by hand at the end. Both objects must be taken while
    // the control still exists.
    AccessibleObject edit = AccessibleObject::FromWindow(m_edit);
    const AccessibleObject standard = AccessibleObject::Standard(m_edit);
    ASSERT_TRUE(edit && standard);
    // Destroying the parent destroys its child windows too, so the edit field ends here.
    DestroyWindow(m_window);
    ASSERT_FALSE(IsWindow(m_edit));

    EXPECT_EQ(edit.Name(), std::string("组合键"));
    EXPECT_EQ(edit.Description(), std::string("BackSpace清空"));
    EXPECT_EQ(AnswersBesideNameAndDescription(edit), AnswersBesideNameAndDescription(standard))
        << "the rest answers as a standard object of the ended control";
    // Released while the control is already gone, so letting go must not depend on the window.
    edit.Release();
}

// Follows the reference counts by the values that AddRef and Release return. The standard object
// starts at 1, and the test's own reference makes it 2.
TEST(NamedAccessible, LetsGoOfTheStandardObjectWithItsLastReference) {
    ComApartment com;
    HWND edit = CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                nullptr, nullptr);
    IAccessible* standard = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(edit, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&standard)),
              S_OK);
    standard->AddRef();   // the test's own, to see the count
    // Takes over the reference from the creation and adds none. The AddRef on the standard object
    // below therefore gives 3: the wrapper's, the test's and the one just added.
    IAccessible* named = NewNamedAccessible(standard, u"组合键", u"", &SysAllocString);
    EXPECT_EQ(named->AddRef(), 2u);
    EXPECT_EQ(named->Release(), 1u);
    EXPECT_EQ(standard->AddRef(), 3u) << "the wrapper holds one reference";
    standard->Release();
    // The wrapper's last reference. Its end must release the standard object, leaving only the
    // test's reference, so that the next Release gives 0.
    EXPECT_EQ(named->Release(), 0u);
    EXPECT_EQ(standard->Release(), 0u) << "the wrapper kept a reference to the standard object";
    DestroyWindow(edit);
}

}  // namespace
