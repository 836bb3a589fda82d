/*
 * Checks how a key and a path become a working binding: key names to virtual keys and back, list
 * lines and failure texts to bytes and to UTF-16, list entries to registered hotkeys, and hotkey
 * identifiers to opened files. Much of it is tables of inputs and expected values run through one
 * loop. The registration and dispatch tests use a fixture in which two simulated programs share
 * one desktop, so a combination one registers is taken for the other. The held-key test depends on
 * order: a second press of a key counts only after a look that finds it released.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalogue/FailureTexts.h"
#include "catalogue/HeldHotKeys.h"
#include "catalogue/HotKeyCatalogue.h"
#include "catalogue/HotKeyList.h"
#include "catalogue/KeyNames.h"
#include "catalogue/ListLine.h"
#include "platform/WinConstants.h"
#include "platform/sim/SimPlatform.h"

namespace {

// Backspace gives a name that is present but empty, while a key outside the table gives no name at
// all; the two results must stay distinct. 0x70 and 0x7C sit just outside F2 to F12 on either
// side.
TEST(KeyNames, CaptureTableMapsBackspaceAndF2ToF12Only) {
    const struct {
        unsigned virtualKey;
        std::optional<std::string> name;
    } cases[] = {
        {0x08, ""},   {0x71, "F2"},  {0x74, "F5"},         {0x79, "F10"},        {0x7A, "F11"},
        {0x7B, "F12"}, {0x70, std::nullopt}, {0x7C, std::nullopt}, {'D', std::nullopt},
        {'5', std::nullopt}, {0x25, std::nullopt}, {0x0D, std::nullopt}, {0x1B, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyToKeyName(c.virtualKey), c.name) << "virtual key " << c.virtualKey;
}

// The match is exact: a lower-case letter, a blank at either end or a leading zero makes the name
// no key. The empty name, which a captured Backspace gives, has no virtual key either, so the two
// lookups are not inverses there.
TEST(KeyNames, OnlyTheElevenExactNamesGiveAKey) {
    const struct {
        const char* name;
        std::optional<unsigned> virtualKey;
    } cases[] = {
        {"F2", 0x71u}, {"F5", 0x74u},         {"F10", 0x79u},      {"F12", 0x7Bu},
        {"", std::nullopt}, {"F1", std::nullopt}, {"F13", std::nullopt}, {"f5", std::nullopt},
        {" F5", std::nullopt}, {"F5 ", std::nullopt}, {"F05", std::nullopt}, {"D", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyNameToVirtualKey(c.name), c.virtualKey) << "key name '" << c.name << "'";
}

TEST(KeyNames, EveryCapturedNameRegistersTheKeyItCameFrom) {
    // Walks the eleven codes from F2 to F12 and takes each name back to its code. The dereference
    // relies on each code in this range having a name, so widening the range needs a wider capture
    // table first.
    for (unsigned vk = 0x71; vk <= 0x7B; ++vk)
        EXPECT_EQ(KeyNameToVirtualKey(*VirtualKeyToKeyName(vk)), vk);
}

TEST(ListLine, JoinsFileNameAndKeyWithTheFixedPieces) {
    EXPECT_EQ(MakeListLine("notepad.exe", "F5"), "文件：notepad.exe   热键：F5");
    // The bytes in code page 936: full-width colons, three ASCII blanks.
    EXPECT_EQ(MakeListLine("a", "F2"),
              "\xCE\xC4\xBC\xFE\xA3\xBA" "a" "   " "\xC8\xC8\xBC\xFC\xA3\xBA" "F2");
}

// How a line reads on systems of each code page: the labels are the program's, the names
// the system's, so a line written on a 1252 system by this program reads right there.
TEST(ListLine, ShowsTheLabelsAsTheProgramsAndTheNamesInTheSystemsCodePage) {
    // codePage stands for the system the line is read on, line for the bytes as stored, and shown
    // for the text a user then sees.
    const struct {
        unsigned codePage;
        std::string line;
        std::u16string shown;
    } cases[] = {
        {936, MakeListLine("记事本.lnk", "F3"), u"文件：记事本.lnk   热键：F3"},
        {1252, MakeListLine("notepad.exe", "F5"), u"文件：notepad.exe   热键：F5"},
        {1252, MakeListLine("Caf\xE9.lnk", "F7"), u"文件：Café.lnk   热键：F7"},
        {65001, MakeListLine("Caf\xC3\xA9.lnk", "F7"), u"文件：Café.lnk   热键：F7"},
        {950, MakeListLine("\xB0\x4F\xA8\xC6\xA5\xBB.lnk", "F9"), u"文件：記事本.lnk   热键：F9"},
        // A file name may hold the key label; the key name follows the last one.
        {936, MakeListLine("a   热键：b.exe", "F5"), u"文件：a   热键：b.exe   热键：F5"},
        // At 1252 a name can hold the label's bytes as other characters: the name is shown as
        // the system reads it, the label only where it ends the name.
        {1252, MakeListLine("a   \xC8\xC8\xBC\xFC\xA3\xBA" "b.exe", "F5"),
         u"文件：a   \u00C8\u00C8\u00BC\u00FC\u00A3\u00BAb.exe   热键：F5"},
        // Written on a 936 system, read on a 1252 one: the name reads as the path is opened.
        {1252, MakeListLine("记事本.lnk", "F3"), u"文件：\u00BC\u00C7\u00CA\u00C2\u00B1\u00BE.lnk   热键：F3"},
        // Lines of another form (edited by hand) are the system's text.
        {1252, "my notes", u"my notes"},
        {1252, "文件：x.exe", u"\u00CE\u00C4\u00BC\u00FE\u00A3\u00BAx.exe"},
        {1252, "", u""},
    };
    // Labels are decoded with program and the names with system. At 1252 the byte E9 in the
    // Caf\xE9 case becomes é while the labels still read as Chinese. A line lacking the full form
    // goes through system whole, so the six label bytes before x.exe come out as six Latin
    // characters.
    const IconvCodePage program(936);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + ": " + c.line);
        const IconvCodePage system(c.codePage);
        const ShownText shown = ShownListLine(c.line);
        EXPECT_EQ(Utf16Of(shown, program, system), c.shown);
        // Splitting a line into label and name pieces must lose nothing: put together again, they
        // equal the stored bytes, also for hand-edited and empty lines.
        EXPECT_EQ(shown.Bytes(), c.line) << "every byte of the file is shown";
    }
}

// In an entry strKeyName holds the path and strHotKey the key name, as the initialisers here show.
// A default item has identifier 0 and a non-empty strKeyName, so an empty path is no test for an
// unset item.
TEST(HotKeyItem, ConstructedValuesAndValueCopies) {
    HotKeyItem item;
    EXPECT_EQ(item.nId, 0);
    EXPECT_EQ(item.strKeyName, "default value");
    EXPECT_TRUE(item.strHotKey.empty());
    EXPECT_TRUE(item.strKeyDesc.empty());
    // The list keeps its own copy: the caller's item changed after AddTail leaves the entry.
    HotKeyItem added{7, "C:\\a.exe", "F5", "line"};
    HotKeyList list;
    list.AddTail(added);
    // Overwrites the caller's item after it was added. If the list held a reference, the entry
    // read below would show 8 and F6 instead of 7 and F5.
    added = HotKeyItem{8, "C:\\b.exe", "F6", ""};
    const HotKeyItem& entry = list.GetAt(0);
    EXPECT_EQ(entry.nId, 7);
    EXPECT_EQ(entry.strKeyName, "C:\\a.exe");
    EXPECT_EQ(entry.strHotKey, "F5");
    EXPECT_EQ(entry.strKeyDesc, "line");
}

TEST(HotKeyList, AppendsAtTailAndRemovesAtPosition) {
    HotKeyList list;
    for (int id : {1, 2, 3, 4}) list.AddTail(HotKeyItem{id, std::string("p").append(std::to_string(id)), "F5", ""});
    // Positions count from zero and close up after a removal: 1, 2, 3, 4 without position 1 leaves
    // 1, 3, 4. Position 3 is then one past the end, and identifier 4 has moved to position 2.
    EXPECT_TRUE(list.RemoveAt(1));
    EXPECT_FALSE(list.RemoveAt(3));   // past the end: nothing removed
    std::vector<int> ids;
    for (const auto& item : list) ids.push_back(item.nId);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(list.GetAt(2).nId, 4);

    while (!list.IsEmpty()) list.RemoveAt(0);
    list.AddTail(HotKeyItem{9, "again", "F5", ""});   // a list emptied works as a new one
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0).nId, 9);
}

class CatalogueOnDesktop : public ::testing::Test {
protected:
    // Declared before the two programs because members are initialised in declaration order and
    // both are built on it.
    SimDesktop desktop;
    SimPlatform program{desktop};
    SimPlatform otherProgram{desktop, u"C:\\Other\\Other.exe"};
    WindowHandle window = 0x500;
};

TEST_F(CatalogueOnDesktop, RegistersCtrlAndTheKeyWithoutAutoRepeat) {
    ASSERT_TRUE(RegisterBindingHotKey(program, window, 1000, "F5"));
    ASSERT_EQ(desktop.hotKeys().size(), 1u);
    const SimHotKey& h = desktop.hotKeys()[0];
    EXPECT_EQ(h.window, window);
    EXPECT_EQ(h.id, 1000);
    // Compares the whole modifier word, so an extra flag fails the test as surely as a missing
    // one.
    EXPECT_EQ(h.modifiers, win::kModControl | win::kModNoRepeat);
    EXPECT_EQ(h.virtualKey, 0x74u);
}

TEST_F(CatalogueOnDesktop, AKeyNameThatIsNoKeyRegistersNothing) {
    for (const char* name : {"", "F1", "F13", "f5", "D"}) {
        EXPECT_FALSE(RegisterBindingHotKey(program, window, 1000, name)) << name;
    }
    EXPECT_TRUE(desktop.hotKeys().empty());
    EXPECT_FALSE(desktop.IsHeld(win::kModControl, 'D'));   // Ctrl+D stays with the desktop
}

TEST_F(CatalogueOnDesktop, ACombinationHeldByAnotherProgramIsRefused) {
    // Registered without the no-repeat flag, yet it still blocks the request for F5, which carries
    // that flag: the clash is over Ctrl and the key. F6 then succeeds, so one refusal does not
    // affect other keys.
    ASSERT_TRUE(otherProgram.RegisterGlobalHotKey(0x900, 1, win::kModControl, 0x74));
    EXPECT_FALSE(RegisterBindingHotKey(program, window, 1000, "F5"));
    EXPECT_TRUE(RegisterBindingHotKey(program, window, 1000, "F6"));
}

TEST_F(CatalogueOnDesktop, DispatchOpensEveryEntryWithTheIdentifierInListOrder) {
    HotKeyList list;
    list.AddTail(HotKeyItem{1000, "C:\\first.exe", "F5", ""});
    list.AddTail(HotKeyItem{1001, "C:\\other.exe", "F6", ""});
    // Shares identifier 1000 with the first entry, and an entry with another identifier lies
    // between them. Dispatch therefore has to walk the whole list and not stop at the first match.
    list.AddTail(HotKeyItem{1000, "C:\\second.lnk", "F5", ""});
    DispatchHotKey(program, program, window, list, 1000);
    ASSERT_EQ(program.opened.size(), 2u);
    EXPECT_EQ(program.opened[0].file, "C:\\first.exe");
    EXPECT_EQ(program.opened[1].file, "C:\\second.lnk");
    EXPECT_EQ(program.opened[0].owner, window);
}

TEST_F(CatalogueOnDesktop, DispatchOfAnUnknownIdentifierOrAnEmptyListOpensNothing) {
    HotKeyList list;
    EXPECT_TRUE(DispatchHotKey(program, program, window, list, 1000).empty());
    list.AddTail(HotKeyItem{1000, "C:\\first.exe", "F5", ""});
    EXPECT_TRUE(DispatchHotKey(program, program, window, list, 1001).empty());
    // Identifier 0 is what a default item carries; no entry in this list has it, so nothing opens.
    EXPECT_TRUE(DispatchHotKey(program, program, window, list, 0).empty());
    EXPECT_TRUE(program.opened.empty());
}

TEST_F(CatalogueOnDesktop, DispatchReportsTheFilesTheShellCouldNotOpenAndOpensTheRest) {
    HotKeyList list;
    list.AddTail(HotKeyItem{1000, "D:\\Tools\\gone.exe", "F5", ""});
    list.AddTail(HotKeyItem{1000, "C:\\opens.lnk", "F5", ""});
    list.AddTail(HotKeyItem{1000, "C:\\data.unknown", "F5", ""});
    // The simulated shell looks failures up by path; a path not entered here opens with error 0.
    program.shellFailures["D:\\Tools\\gone.exe"] = win::kErrorFileNotFound;
    program.shellFailures["C:\\data.unknown"] = win::kErrorNoAssociation;
    const std::vector<FailedOpen> failed = DispatchHotKey(program, program, window, list, 1000);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0].path, "D:\\Tools\\gone.exe");
    EXPECT_EQ(failed[0].error, win::kErrorFileNotFound);
    EXPECT_EQ(failed[1].path, "C:\\data.unknown");
    EXPECT_EQ(failed[1].error, win::kErrorNoAssociation);
    // opened records attempts, failed ones included, so two failures and one success make three.
    // The returned list holds just the two failures, in list order.
    ASSERT_EQ(program.opened.size(), 3u) << "a failure does not stop the files after it";
    EXPECT_EQ(program.opened[1].file, "C:\\opens.lnk");
    EXPECT_EQ(program.opened[1].error, 0u);
}

// The bindings of a key set as a start loads them; the ones that get no hotkey, once per key.
TEST_F(CatalogueOnDesktop, LoadedBindingsRegisterOncePerKeyAndTheRestAreNamedWithTheirReason) {
    ASSERT_TRUE(otherProgram.RegisterGlobalHotKey(0x900, 1, win::kModControl, 0x74));   // F5
    const std::vector<HotKeyItem> entries{
        HotKeyItem{1000, "C:\\a.exe", "F6", ""},   HotKeyItem{1001, "C:\\b.exe", "F5", ""},
        HotKeyItem{1002, "C:\\c.exe", "F13", ""},  HotKeyItem{1003, "D:\\??\\d.exe", "F7", ""},
        HotKeyItem{1000, "C:\\a.exe", "F6", ""},   HotKeyItem{1001, "C:\\b.exe", "F5", ""},
        HotKeyItem{0, "", "", ""},                  HotKeyItem{1004, "E:\\??.exe", "f8", ""},
        HotKeyItem{1005, "C:\\e.exe", "F12", ""},
    };
    // The set holds positions in entries, counted from zero, of the bindings whose path is not
    // whole: 3 is the F7 entry and 7 the f8 entry. The f8 entry is still reported as no function
    // key, so the key name's reason wins over the path's.
    const auto unregistered = RegisterLoadedBindings(program, window, entries, {3, 7});
    // Failures come in list order, one per key name: the second F5 entry adds no line and the
    // second F6 entry no second hotkey. An empty key name is reported like any other bad name.
    const std::vector<std::pair<std::string, RegistrationFailure>> expected{
        {"F5", RegistrationFailure::HeldElsewhere},
        {"F13", RegistrationFailure::NoFunctionKey},
        {"F7", RegistrationFailure::PathNotWhole},
        {"", RegistrationFailure::NoFunctionKey},
        {"f8", RegistrationFailure::NoFunctionKey},
    };
    // Stops the test on a length mismatch, since the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(unregistered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(unregistered[i].keyName, expected[i].first) << i;
        EXPECT_EQ(unregistered[i].reason, expected[i].second) << i;
    }
    std::vector<int> registered;
    // The desktop lists hotkeys of both programs, so the F5 held by the other one is filtered out
    // by window.
    for (const SimHotKey& h : desktop.hotKeys())
        if (h.window == window) registered.push_back(h.id);
    EXPECT_EQ(registered, (std::vector<int>{1000, 1005})) << "F7's path names no file";
}

TEST(FailureTexts, UnregisteredBindingsOneLineEachWithTheReason) {
    using R = RegistrationFailure;
    const auto bindings = [](int count) {
        std::vector<UnregisteredBinding> many;
        for (int i = 0; i < count; ++i) many.push_back({std::string("X").append(std::to_string(i)), R::NoFunctionKey});
        return many;
    };
    // Expected text for a full list of twenty, X0 to X19. Longer lists begin with the same text
    // and end in one line counting the rest: 21 bindings give 1 more, 23 give 3.
    std::string firstTwenty = "以下热键未能注册：";
    for (int i = 0; i < 20; ++i) firstTwenty.append("\nCtrl+X").append(std::to_string(i)).append("（不是F2到F12的功能键）");
    const struct {
        const char* name;
        std::vector<UnregisteredBinding> bindings;
        std::string text;
    } cases[] = {
        {"one", {{"F5", R::HeldElsewhere}}, "以下热键未能注册：\nCtrl+F5（已被其他程序占用）"},
        {"each reason",
         {{"F5", R::HeldElsewhere}, {"F13", R::NoFunctionKey}, {"F7", R::PathNotWhole}},
         "以下热键未能注册：\nCtrl+F5（已被其他程序占用）\nCtrl+F13（不是F2到F12的功能键）"
         "\nCtrl+F7（路径含有当前代码页无法表示的字符）"},
        {"the empty key name", {{"", R::NoFunctionKey}}, "以下热键未能注册：\nCtrl+（不是F2到F12的功能键）"},
        {"twenty: all named, and no line of more", bindings(20), firstTwenty},
        {"twenty-one: twenty named, one more", bindings(21), firstTwenty + "\n……另有1个"},
        {"twenty-three: twenty named, three more", bindings(23), firstTwenty + "\n……另有3个"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnregisteredBindingsText(c.bindings).Bytes(), c.text) << c.name;
}

TEST(FailureTexts, CannotOpenNamesTheFileAndTheSystemsReason) {
    EXPECT_EQ(CannotOpenText("D:\\Tools\\gone.exe", "系统找不到指定的文件。").Bytes(),
              "无法打开：D:\\Tools\\gone.exe\n系统找不到指定的文件。");
    EXPECT_EQ(CannotOpenText("D:\\Tools\\gone.exe", "").Bytes(), "无法打开：D:\\Tools\\gone.exe")
        << "no second line when the system has no text";
}

// On a Western system the texts are the program's, the path, key name and reason the
// system's own.
TEST(FailureTexts, ReadOnASystemOfAnotherCodePage) {
    const IconvCodePage program(936);
    const IconvCodePage western(1252);
    EXPECT_EQ(Utf16Of(CannotOpenText("D:\\Caf\xE9\\gone.exe", "The system cannot find the file."),
                      program, western),
              u"无法打开：D:\\Café\\gone.exe\nThe system cannot find the file.");
    // The byte E9 in the key name is read as 1252 and gives é, while the heading and the reasons
    // around it are read as 936.
    EXPECT_EQ(Utf16Of(UnregisteredBindingsText({{"F\xE9", RegistrationFailure::NoFunctionKey},
                                                {"F5", RegistrationFailure::HeldElsewhere}}),
                      program, western),
              u"以下热键未能注册：\nCtrl+Fé（不是F2到F12的功能键）\nCtrl+F5（已被其他程序占用）");
}

// Wine posts WM_HOTKEY for each auto-repeat key-down; a held key is one press.
TEST_F(CatalogueOnDesktop, AHeldKeyIsOnePressUntilItIsSeenReleased) {
    // TakePress is true for the first press of a key and false for repeats until ForgetReleased
    // has seen the key up. ForgetReleased returns whether any key is still held.
    HeldHotKeys held;
    desktop.keysDown = {0x74};
    EXPECT_TRUE(held.TakePress(1000, 0x74));
    for (int repeat = 0; repeat < 39; ++repeat) EXPECT_FALSE(held.TakePress(1000, 0x74));
    EXPECT_TRUE(held.ForgetReleased(program)) << "still down";
    EXPECT_FALSE(held.TakePress(1000, 0x74));
    EXPECT_TRUE(held.TakePress(1001, 0x75)) << "another binding is another key";

    // Letting go of the keys changes nothing by itself: TakePress is not given the platform and
    // goes by what was recorded. That is why the next call still counts as a repeat, and a new
    // press is accepted only after ForgetReleased.
    desktop.keysDown.clear();
    EXPECT_FALSE(held.TakePress(1000, 0x74)) << "a repeat taken after the release, before the look";
    EXPECT_FALSE(held.ForgetReleased(program)) << "both released";
    desktop.keysDown = {0x74};
    EXPECT_TRUE(held.TakePress(1000, 0x74)) << "a new press after the release";
    EXPECT_TRUE(held.TakePress(1001, 0x75));
}

// The search starts at 1000 plus addCount and steps up past identifiers in the list. With 1003
// held and a count of 3, 1003 is taken and 1004 is given; with 1000 and 1002 held and a count of
// 0, the gap at 1001 is used. Identifiers 5 and 77 lie below the start and have no effect.
TEST(HotKeyIds, NewIdentifiersStartAt1000PlusTheCountAndSkipHeldOnes) {
    const struct {
        std::vector<int> held;
        int addCount;
        int expected;
    } cases[] = {
        {{}, 0, 1000},
        {{}, 2, 1002},
        {{1000, 1001}, 0, 1002},    // after a restart that loaded 1000 and 1001
        {{1000, 1002}, 0, 1001},
        {{1003}, 3, 1004},
        {{5, 77}, 0, 1000},
    };
    for (const auto& c : cases) {
        HotKeyList list;
        for (int id : c.held) list.AddTail(HotKeyItem{id, "x", "F5", ""});
        const int id = NewHotKeyId(list, c.addCount);
        EXPECT_EQ(id, c.expected);
        EXPECT_FALSE(list.HasId(id));
        // The count must grow after each identifier given out, so that the next search starts
        // further on. In the 1003 case the count was 3 and the identifier is 1004, so the new
        // count must exceed 3.
        EXPECT_GT(AddCountAfter(id), c.addCount);
    }
}

}  // namespace
