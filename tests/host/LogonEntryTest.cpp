#include <gtest/gtest.h>

#include <optional>

#include "DialogFixture.h"
#include "system/CommandLine.h"
#include "system/LogonEntry.h"
#include "system/StartDirectory.h"

namespace {

constexpr const char* kAdded = "恭喜你,添加成功";
constexpr const char* kRefused = "添加失败，可能是权限问题！";

class LogonEntry : public DialogTest {
protected:
    std::string ClickAutoRun() {
        const std::size_t before = sim.messageBoxes.size();
        sim.Click(window, IDC_BTN_AUTORUN);
        const auto texts = BoxTextsSince(before);
        EXPECT_EQ(texts.size(), 1u);
        EXPECT_EQ(sim.messageBoxes.back().caption, sim.ApplicationTitle());
        EXPECT_EQ(sim.messageBoxes.back().type, win::kMbOk | win::kMbIconExclamation);
        EXPECT_TRUE(desktop.openKeys.empty()) << "the key is closed on every path";
        return texts.empty() ? "" : texts[0];
    }
    const SimRegistryValue* Value(RegistryRoot root = RegistryRoot::LocalMachine) {
        const auto& keys = desktop.Hive(root).keys;
        const auto key = keys.find(kRunKey);
        if (key == keys.end()) return nullptr;
        const auto value = key->second.find("Keyrunner");
        return value == key->second.end() ? nullptr : &value->second;
    }
    // The command the value holds, without its terminating zero.
    std::u16string Command(RegistryRoot root) {
        const SimRegistryValue* value = Value(root);
        if (!value || value->data.empty() || value->data.back() != u'\0') return {};
        return value->data.substr(0, value->data.size() - 1);
    }
    void ExpectNoValueAnywhere() {
        EXPECT_EQ(Value(RegistryRoot::LocalMachine), nullptr);
        EXPECT_EQ(Value(RegistryRoot::CurrentUser), nullptr);
    }
};

TEST_F(LogonEntry, WritesTheQuotedProgramAndTheDirectoryOfTheKeySet) {
    const struct {
        const char16_t* program;
        const char16_t* directory;
        std::u16string data;
    } cases[] = {
        {u"C:\\Tools\\Keyrunner.exe", u"D:\\Tools\\Hotkeys",
         u"\"C:\\Tools\\Keyrunner.exe\" \"D:\\Tools\\Hotkeys\""},
        {u"C:\\Program Files\\Key runner\\kr.exe", u"D:\\My Keys",
         u"\"C:\\Program Files\\Key runner\\kr.exe\" \"D:\\My Keys\""},
        // A drive root ends in a backslash; doubled, the closing quote still closes.
        {u"C:\\Tools\\Keyrunner.exe", u"D:\\", u"\"C:\\Tools\\Keyrunner.exe\" \"D:\\\\\""},
        {u"C:\\热键\\Keyrunner.exe", u"E:\\文件夹", u"\"C:\\热键\\Keyrunner.exe\" \"E:\\文件夹\""},
        // Folders that code page 936 cannot name are named all the same.
        {u"C:\\한글\\Keyrunner.exe", u"D:\\emoji😀", u"\"C:\\한글\\Keyrunner.exe\" \"D:\\emoji😀\""},
    };
    Open();
    for (const auto& c : cases) {
        sim.moduleFileName = c.program;
        sim.currentDirectory = c.directory;
        EXPECT_EQ(ClickAutoRun(), kAdded);
        const SimRegistryValue* value = Value();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type, 1u) << "REG_SZ";
        EXPECT_EQ(value->data, c.data + std::u16string(1, u'\0')) << "the terminating zero is counted";
        EXPECT_EQ(Value(RegistryRoot::CurrentUser), nullptr) << "written for every user, not again";
    }
}

TEST_F(LogonEntry, ASecondClickWritesTheSameValueAgain) {
    Open();
    EXPECT_EQ(ClickAutoRun(), kAdded);
    const std::u16string first = Value()->data;
    EXPECT_EQ(ClickAutoRun(), kAdded);
    EXPECT_EQ(Value()->data, first);
    EXPECT_EQ(desktop.machineRegistry.keys[kRunKey].size(), 1u);
}

// A standard user, and an administrator under UAC, may not write the machine's Run key:
// the entry then goes to the user's own, which starts the program at this user's logon.
TEST_F(LogonEntry, WhereTheMachineKeyIsRefusedTheUsersKeyTakesTheSameCommand) {
    const struct {
        const char* refusal;
        bool denyCreate;
        bool denySet;
    } cases[] = {{"the key", true, false}, {"the value", false, true}, {"both", true, true}};
    Open();
    sim.currentDirectory = u"D:\\My Keys";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        desktop.machineRegistry = {};
        desktop.userRegistry = {};
        desktop.machineRegistry.denyKeyCreate = c.denyCreate;
        desktop.machineRegistry.denyValueSet = c.denySet;
        EXPECT_EQ(ClickAutoRun(), kAdded);
        EXPECT_EQ(Value(RegistryRoot::LocalMachine), nullptr);
        const SimRegistryValue* value = Value(RegistryRoot::CurrentUser);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type, 1u) << "REG_SZ";
        EXPECT_EQ(value->data, std::u16string(u"\"C:\\Tools\\Keyrunner.exe\" \"D:\\My Keys\"") + u'\0');
    }
}

TEST_F(LogonEntry, RefusedInBothKeysNothingIsWritten) {
    const struct {
        bool denyCreate;
        bool denySet;
    } refusals[] = {{true, false}, {false, true}, {true, true}};
    Open();
    for (const auto& machine : refusals) {
        for (const auto& user : refusals) {
            desktop.machineRegistry = {};
            desktop.userRegistry = {};
            desktop.machineRegistry.denyKeyCreate = machine.denyCreate;
            desktop.machineRegistry.denyValueSet = machine.denySet;
            desktop.userRegistry.denyKeyCreate = user.denyCreate;
            desktop.userRegistry.denyValueSet = user.denySet;
            EXPECT_EQ(ClickAutoRun(), kRefused);
            ExpectNoValueAnywhere();
        }
    }
}

// Task Manager's "Startup apps" turns an entry off with a binary value of its name under the
// StartupApproved key of its Run key (first byte 03: off); the button turns the entry it
// wrote on again by taking that value away, and touches nothing else.
constexpr const char* kSwitchOfRun = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
constexpr const char* kSwitchOfRun32 = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run32";

class StartupSwitches : public LogonEntry {
protected:
    struct Place {
        RegistryRoot root;
        RegistryView view;
        const char* key;
    };
    static std::vector<Place> AllPlaces() {
        std::vector<Place> places;
        for (RegistryRoot root : {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser})
            for (RegistryView view : {RegistryView::Program, RegistryView::Native64})
                for (const char* key : {kSwitchOfRun, kSwitchOfRun32}) places.push_back({root, view, key});
        return places;
    }
    static std::string Name(const Place& place) {
        return std::string(place.root == RegistryRoot::LocalMachine ? "HKLM " : "HKCU ") +
               (place.view == RegistryView::Native64 ? "64-bit view " : "") + place.key;
    }
    // Keyrunner and another entry switched off in every key where a switch could be.
    void SwitchEverythingOff() {
        for (const Place& place : AllPlaces()) {
            desktop.Keys(place.root, place.view)[place.key]["Keyrunner"] = kOff;
            desktop.Keys(place.root, place.view)[place.key]["Other"] = kOff;
        }
    }
    bool IsOff(const Place& place, const char* name) {
        auto& keys = desktop.Keys(place.root, place.view);
        const auto key = keys.find(place.key);
        if (key == keys.end()) return false;
        const auto value = key->second.find(name);
        return value != key->second.end() && value->second.type == kOff.type &&
               value->second.data == kOff.data;
    }
    // The registry of a machine where everything is switched off, the program 32-bit on
    // 64-bit Windows or not, its Run value refused for every user or not.
    void FreshRegistry(bool wow64, bool machineRunRefused) {
        desktop.machineRegistry = {};
        desktop.userRegistry = {};
        desktop.wow64 = wow64;
        desktop.machineRegistry.denyValueSet = machineRunRefused;
        SwitchEverythingOff();
    }
    // Every switch as SwitchEverythingOff left it, but Keyrunner's in `turnedOn`.
    void ExpectSwitchesAsLeft(std::optional<Place> turnedOn) {
        for (const Place& place : AllPlaces()) {
            SCOPED_TRACE(Name(place));
            EXPECT_TRUE(IsOff(place, "Other")) << "another entry's switch was touched";
            // On 32-bit Windows both views are one key.
            const bool same = turnedOn &&
                              &desktop.Keys(place.root, place.view) ==
                                  &desktop.Keys(turnedOn->root, turnedOn->view) &&
                              std::string(place.key) == turnedOn->key;
            if (same) {
                EXPECT_FALSE(desktop.Keys(place.root, place.view)[place.key].count("Keyrunner"))
                    << "the entry written is still switched off";
            } else {
                EXPECT_TRUE(IsOff(place, "Keyrunner")) << "a switch of another Run key was touched";
            }
        }
    }

    // REG_BINARY, 12 bytes, as Task Manager writes "off" (here as six UTF-16 units).
    const SimRegistryValue kOff{3, std::u16string(u"\x0003\x0000\x1234\x5678\x0000\x0000", 6)};
};

TEST_F(StartupSwitches, TheSwitchOfTheRunValueWrittenIsTurnedOnAndNoOther) {
    const struct {
        const char* what;
        bool wow64;
        bool machineRefused;
        Place turnedOn;
    } cases[] = {
        {"32-bit Windows, for every user", false, false,
         {RegistryRoot::LocalMachine, RegistryView::Program, kSwitchOfRun}},
        {"64-bit Windows, for every user (WOW6432Node)", true, false,
         {RegistryRoot::LocalMachine, RegistryView::Native64, kSwitchOfRun32}},
        {"32-bit Windows, for this user", false, true,
         {RegistryRoot::CurrentUser, RegistryView::Program, kSwitchOfRun}},
        {"64-bit Windows, for this user", true, true,
         {RegistryRoot::CurrentUser, RegistryView::Program, kSwitchOfRun}},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRegistry(c.wow64, c.machineRefused);
        EXPECT_EQ(ClickAutoRun(), kAdded);
        EXPECT_TRUE(Value(c.machineRefused ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine));
        ExpectSwitchesAsLeft(c.turnedOn);
    }
}

TEST_F(StartupSwitches, WithoutASwitchNoneIsMade) {
    Open();
    for (bool wow64 : {false, true}) {
        desktop.wow64 = wow64;
        EXPECT_EQ(ClickAutoRun(), kAdded);
        for (const Place& place : AllPlaces())
            EXPECT_FALSE(desktop.Keys(place.root, place.view).count(place.key)) << Name(place);
    }
}

// The user's choice in Task Manager stands until the user presses the button.
TEST_F(StartupSwitches, AtStartAtTheEndAndWhenNothingIsWrittenTheSwitchesStay) {
    desktop.wow64 = true;
    SwitchEverythingOff();
    Open();
    ExpectSwitchesAsLeft(std::nullopt);
    desktop.machineRegistry.denyValueSet = true;
    desktop.userRegistry.denyKeyCreate = true;
    EXPECT_EQ(ClickAutoRun(), kRefused);
    ExpectSwitchesAsLeft(std::nullopt);
    Close();
    ExpectSwitchesAsLeft(std::nullopt);
}

// An entry that stays off would not start at logon: the success box would be a lie.
TEST_F(StartupSwitches, ASwitchThatCannotBeTurnedOnIsARefusal) {
    const struct {
        bool wow64;
        bool machineRefused;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wow64 ? "64" : "32") + (c.machineRefused ? " user" : " machine"));
        FreshRegistry(c.wow64, c.machineRefused);
        desktop.Hive(c.machineRefused ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine)
            .denyValueDelete = true;
        EXPECT_EQ(ClickAutoRun(), kRefused);
        ExpectSwitchesAsLeft(std::nullopt);
    }
}

// Windows starts no Run entry whose command is longer than 260 characters (UTF-16 units):
// a Chinese folder's character is one, as in ANSI it would be two bytes; a character
// beyond the Basic Multilingual Plane is two.
TEST_F(LogonEntry, ACommandOfMoreThan260CharactersIsRefused) {
    const std::u16string program = u"\"C:\\Tools\\Keyrunner.exe\" ";
    const auto folderOfLength = [](std::size_t units, const std::u16string& character) {
        std::u16string folder = u"D:\\";
        while (folder.size() < units) folder += character;
        return folder;
    };
    const struct {
        std::size_t commandCharacters;
        const char16_t* character;
        bool written;
    } cases[] = {
        {260, u"a", true},
        {261, u"a", false},
        {260, u"键", true},
        {261, u"键", false},
        {260, u"😀", true},
        {261, u"😀", false},
        {600, u"a", false},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.commandCharacters) + " " + testing::PrintToString(std::u16string(c.character)));
        desktop.machineRegistry = {};
        desktop.userRegistry = {};
        desktop.machineRegistry.denyValueSet = true;
        sim.currentDirectory = folderOfLength(c.commandCharacters - program.size() - 2, c.character);
        EXPECT_EQ(ClickAutoRun(), c.written ? kAdded : kRefused);
        if (c.written) {
            EXPECT_EQ(Command(RegistryRoot::CurrentUser), program + u"\"" + sim.currentDirectory + u"\"");
        } else {
            ExpectNoValueAnywhere();
        }
    }
}

// What Windows runs at logon: the program, and as its one argument the folder of the key
// set, which the program makes its current directory.
TEST_F(LogonEntry, TheWrittenCommandParsesBackToTheProgramAndItsFolder) {
    const char16_t* directories[] = {u"D:\\", u"D:\\My Keys", u"E:\\文件夹", u"F:\\a\"b",
                                     u"D:\\한글", u"D:\\emoji😀\\", u"\\\\server\\share\\"};
    Open();
    desktop.machineRegistry.denyValueSet = true;
    sim.moduleFileName = u"C:\\Program Files\\热键\\Keyrunner.exe";
    for (const char16_t* directory : directories) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(directory)));
        sim.currentDirectory = directory;
        EXPECT_EQ(ClickAutoRun(), kAdded);
        const std::u16string command = Command(RegistryRoot::CurrentUser);
        const std::u16string program = u"\"C:\\Program Files\\热键\\Keyrunner.exe\"";
        ASSERT_EQ(command.rfind(program + u" ", 0), 0u) << testing::PrintToString(command);
        EXPECT_EQ(SplitArguments(command.substr(program.size())),
                  std::vector<std::u16string>{directory});
    }
}

TEST_F(LogonEntry, NoProgramPathIsARefusal) {
    Open();
    sim.moduleFileName.clear();
    EXPECT_EQ(ClickAutoRun(), kRefused);
    ExpectNoValueAnywhere();
}

TEST(CommandLine, QuotedArgumentsSplitBackToTheSameText) {
    const char16_t* texts[] = {
        u"D:\\",         u"D:\\Tools\\Hotkeys", u"C:\\Program Files\\Keys", u"E:\\文件夹\\",
        u"C:\\a\\\\",    u"a\"b",             u"",                        u"\\\\server\\share\\",
        u"C:\\x\\\"y\\", u"\t tabs and blanks ",
        // Characters beyond any code page, one of them a surrogate pair.
        u"D:\\한글\\",    u"D:\\emoji😀",       u"😀\"x\\",
    };
    for (const char16_t* text : texts) {
        const auto split = SplitArguments(QuoteArgument(text));
        ASSERT_EQ(split.size(), 1u) << testing::PrintToString(std::u16string(text));
        EXPECT_EQ(split[0], text);
    }
}

TEST(CommandLine, QuotingDoublesOnlyTheBackslashesBeforeAQuote) {
    const struct {
        const char16_t* text;
        const char16_t* quoted;
    } cases[] = {
        {u"D:\\", u"\"D:\\\\\""},
        {u"D:\\Keys", u"\"D:\\Keys\""},
        {u"a\"b", u"\"a\\\"b\""},
        {u"a\\b\\\"c", u"\"a\\b\\\\\\\"c\""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.text), c.quoted);
}

TEST(CommandLine, SplitsLikeTheRunTime) {
    const struct {
        const char16_t* line;
        std::vector<std::u16string> arguments;
    } cases[] = {
        {u"", {}},
        {u"   ", {}},
        {u"a b\tc", {u"a", u"b", u"c"}},
        {u"\"a b\" c", {u"a b", u"c"}},
        {u"a\\\\b", {u"a\\\\b"}},
        {u"\"a\\\\\" b", {u"a\\", u"b"}},
        {u"a\\\"b", {u"a\"b"}},
        {u"\"a\"\"b\"", {u"a\"b"}},
        {u"x\"y z\"w", {u"xy zw"}},
        {u"\"unclosed arg", {u"unclosed arg"}},
        {u"\"D:\\한글\" x", {u"D:\\한글", u"x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitArguments(c.line), c.arguments);
}

TEST_F(LogonEntry, StartedByTheLogonEntryTheProgramUsesTheRecordedDirectory) {
    const char16_t* directories[] = {u"D:\\", u"D:\\My Keys", u"E:\\文件夹", u"F:\\trailing\\",
                                     u"G:\\한글", u"H:\\emoji😀"};
    for (const char16_t* directory : directories) {
        std::u16string known = directory;
        if (known.size() > 3 && known.back() == u'\\') known.pop_back();
        desktop.directories.insert(known);
        sim.currentDirectory = directory;
        sim.moduleFileName = u"C:\\Tools\\Keyrunner.exe";
        const auto command = LogonCommand(sim);
        ASSERT_TRUE(command);
        // Windows starts the program with the rest of the command as its arguments.
        const std::u16string program = u"\"C:\\Tools\\Keyrunner.exe\"";
        ASSERT_EQ(command->rfind(program, 0), 0u);
        sim.commandLine = command->substr(program.size());
        sim.currentDirectory = u"C:\\Windows\\System32";
        ApplyStartDirectory(sim);
        EXPECT_EQ(sim.currentDirectory, directory);
    }
}

TEST_F(LogonEntry, OtherStartsLeaveTheCurrentDirectory) {
    desktop.directories.insert(u"D:\\Keys");
    const char16_t* commandLines[] = {u"", u"  ", u"\"D:\\Nowhere\"", u"D:\\Keys D:\\Keys", u"\"\""};
    for (const char16_t* line : commandLines) {
        sim.currentDirectory = u"C:\\Start";
        sim.commandLine = line;
        ApplyStartDirectory(sim);
        EXPECT_EQ(sim.currentDirectory, u"C:\\Start") << testing::PrintToString(std::u16string(line));
    }
}

TEST_F(LogonEntry, TheKeySetOfTheRecordedDirectoryIsLoadedAtStart) {
    desktop.directories.insert(u"D:\\Keys");
    desktop.files[u"D:\\Keys\\KeySet.ini"] =
        "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F9\r\n[HotKey]\r\nF9=1000\r\n"
        "[KeyName]\r\nF9=C:\\a.exe\r\n[KeyDesc]\r\nF9=line\r\n";
    sim.currentDirectory = u"C:\\Windows";
    sim.commandLine = u" \"D:\\Keys\"";
    std::size_t loaded = 0;
    sim.PostTask([&] {
        loaded = g_hotKeyList.GetCount();
        sim.PostKey(app.m_pMainWnd->GetSafeHwnd(), win::kVkEscape);
    });
    app.InitInstance();
    EXPECT_EQ(loaded, 1u);
    EXPECT_EQ(sim.currentDirectory, u"D:\\Keys");
}

}  // namespace
