#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalogue/HotKeyCatalogue.h"
#include "catalogue/HotKeyList.h"
#include "catalogue/KeyNames.h"
#include "catalogue/ListLine.h"
#include "platform/WinConstants.h"
#include "platform/sim/SimPlatform.h"

namespace {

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
    for (unsigned vk = 0x71; vk <= 0x7B; ++vk)
        EXPECT_EQ(KeyNameToVirtualKey(*VirtualKeyToKeyName(vk)), vk);
}

TEST(ListLine, JoinsFileNameAndKeyWithTheFixedPieces) {
    EXPECT_EQ(MakeListLine("notepad.exe", "F5"), "文件：notepad.exe   热键：F5");
    // The bytes in code page 936: full-width colons, three ASCII blanks.
    EXPECT_EQ(MakeListLine("a", "F2"),
              "\xCE\xC4\xBC\xFE\xA3\xBA" "a" "   " "\xC8\xC8\xBC\xFC\xA3\xBA" "F2");
}

TEST(HotKeyItem, ConstructedValuesAndValueCopies) {
    HotKeyItem item;
    EXPECT_EQ(item.nId, 0);
    EXPECT_EQ(item.strKeyName, "default value");
    EXPECT_TRUE(item.strHotKey.empty());
    EXPECT_TRUE(item.strKeyDesc.empty());
    const HotKeyItem copy{7, "C:\\a.exe", "F5", ""};
    HotKeyItem other = copy;
    other.strKeyName += "x";
    EXPECT_EQ(copy.strKeyName, "C:\\a.exe");
}

TEST(HotKeyList, AppendsAtTailAndRemovesAtPosition) {
    HotKeyList list;
    for (int id : {1, 2, 3, 4}) list.AddTail(HotKeyItem{id, "p" + std::to_string(id), "F5", ""});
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
    SimDesktop desktop;
    SimPlatform program{desktop};
    SimPlatform otherProgram{desktop, "C:\\Other\\Other.exe"};
    WindowHandle window = 0x500;
};

TEST_F(CatalogueOnDesktop, RegistersCtrlAndTheKeyWithoutAutoRepeat) {
    ASSERT_TRUE(RegisterBindingHotKey(program, window, 1000, "F5"));
    ASSERT_EQ(desktop.hotKeys().size(), 1u);
    const SimHotKey& h = desktop.hotKeys()[0];
    EXPECT_EQ(h.window, window);
    EXPECT_EQ(h.id, 1000);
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
    ASSERT_TRUE(otherProgram.RegisterGlobalHotKey(0x900, 1, win::kModControl, 0x74));
    EXPECT_FALSE(RegisterBindingHotKey(program, window, 1000, "F5"));
    EXPECT_TRUE(RegisterBindingHotKey(program, window, 1000, "F6"));
}

TEST_F(CatalogueOnDesktop, DispatchOpensEveryEntryWithTheIdentifierInListOrder) {
    HotKeyList list;
    list.AddTail(HotKeyItem{1000, "C:\\first.exe", "F5", ""});
    list.AddTail(HotKeyItem{1001, "C:\\other.exe", "F6", ""});
    list.AddTail(HotKeyItem{1000, "C:\\second.lnk", "F5", ""});
    DispatchHotKey(program, window, list, 1000);
    ASSERT_EQ(program.opened.size(), 2u);
    EXPECT_EQ(program.opened[0].file, "C:\\first.exe");
    EXPECT_EQ(program.opened[1].file, "C:\\second.lnk");
    EXPECT_EQ(program.opened[0].owner, window);
}

TEST_F(CatalogueOnDesktop, DispatchOfAnUnknownIdentifierOrAnEmptyListOpensNothing) {
    HotKeyList list;
    DispatchHotKey(program, window, list, 1000);
    list.AddTail(HotKeyItem{1000, "C:\\first.exe", "F5", ""});
    DispatchHotKey(program, window, list, 1001);
    DispatchHotKey(program, window, list, 0);
    EXPECT_TRUE(program.opened.empty());
}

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
        EXPECT_GT(AddCountAfter(id), c.addCount);
    }
}

}  // namespace
