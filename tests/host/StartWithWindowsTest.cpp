#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "system/CommandLine.h"
#include "system/StartDirectory.h"

namespace {

constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kAdded = "恭喜你,添加成功";
constexpr const char* kRefused = "添加失败，可能是权限问题！";
const LeadBytes kCodePage936 = CodePage936LeadBytes();

class StartWithWindows : public DialogTest {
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
    std::string Command(RegistryRoot root) {
        const SimRegistryValue* value = Value(root);
        if (!value || value->data.empty() || value->data.back() != '\0') return {};
        return value->data.substr(0, value->data.size() - 1);
    }
    void ExpectNoValueAnywhere() {
        EXPECT_EQ(Value(RegistryRoot::LocalMachine), nullptr);
        EXPECT_EQ(Value(RegistryRoot::CurrentUser), nullptr);
    }
};

TEST_F(StartWithWindows, WritesTheQuotedProgramAndTheDirectoryOfTheKeySet) {
    const struct {
        const char* program;
        const char* directory;
        std::string data;
    } cases[] = {
        {"C:\\Tools\\Keyrunner.exe", "D:\\Tools\\Hotkeys",
         "\"C:\\Tools\\Keyrunner.exe\" \"D:\\Tools\\Hotkeys\""},
        {"C:\\Program Files\\Key runner\\kr.exe", "D:\\My Keys",
         "\"C:\\Program Files\\Key runner\\kr.exe\" \"D:\\My Keys\""},
        // A drive root ends in a backslash; doubled, the closing quote still closes.
        {"C:\\Tools\\Keyrunner.exe", "D:\\", "\"C:\\Tools\\Keyrunner.exe\" \"D:\\\\\""},
        {"C:\\热键\\Keyrunner.exe", "E:\\文件夹", "\"C:\\热键\\Keyrunner.exe\" \"E:\\文件夹\""},
    };
    Open();
    for (const auto& c : cases) {
        sim.moduleFileName = c.program;
        sim.currentDirectory = c.directory;
        EXPECT_EQ(ClickAutoRun(), kAdded);
        const SimRegistryValue* value = Value();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type, 1u) << "REG_SZ";
        EXPECT_EQ(value->data, c.data + std::string(1, '\0')) << "the terminating zero is counted";
        EXPECT_EQ(Value(RegistryRoot::CurrentUser), nullptr) << "written for every user, not again";
    }
}

TEST_F(StartWithWindows, ASecondClickWritesTheSameValueAgain) {
    Open();
    EXPECT_EQ(ClickAutoRun(), kAdded);
    const std::string first = Value()->data;
    EXPECT_EQ(ClickAutoRun(), kAdded);
    EXPECT_EQ(Value()->data, first);
    EXPECT_EQ(desktop.machineRegistry.keys[kRunKey].size(), 1u);
}

// A standard user, and an administrator under UAC, may not write the machine's Run key:
// the entry then goes to the user's own, which starts the program at this user's logon.
TEST_F(StartWithWindows, WhereTheMachineKeyIsRefusedTheUsersKeyTakesTheSameCommand) {
    const struct {
        const char* refusal;
        bool denyCreate;
        bool denySet;
    } cases[] = {{"the key", true, false}, {"the value", false, true}, {"both", true, true}};
    Open();
    sim.currentDirectory = "D:\\My Keys";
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
        EXPECT_EQ(value->data, std::string("\"C:\\Tools\\Keyrunner.exe\" \"D:\\My Keys\"") + '\0');
    }
}

TEST_F(StartWithWindows, RefusedInBothKeysNothingIsWritten) {
    const struct {
        bool denyCreate;
        bool denySet;
    } refusals[] = {{true, false}, {false, true}, {true, true}};
    Open();
    // Three ways to refuse in each hive give nine pairs, so a failure to create one key is also
    // combined with a failure to set the value in the other.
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

// Windows starts no Run entry whose command is longer than 260 characters; characters, not
// bytes: a Chinese folder's path takes two bytes a character.
TEST_F(StartWithWindows, ACommandOfMoreThan260CharactersIsRefused) {
    const std::string program = "\"C:\\Tools\\Keyrunner.exe\" ";
    const auto folderOfLength = [](std::size_t characters, const std::string& character) {
        std::string folder = "D:\\";
        for (std::size_t i = 3; i < characters; ++i) folder += character;
        return folder;
    };
    const struct {
        std::size_t commandCharacters;
        const char* character;
        bool written;
    } cases[] = {
        {260, "a", true},
        {261, "a", false},
        {260, "键", true},
        {261, "键", false},
        {600, "a", false},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.commandCharacters) + " " + c.character);
        desktop.machineRegistry = {};
        desktop.userRegistry = {};
        desktop.machineRegistry.denyValueSet = true;
        sim.currentDirectory = folderOfLength(c.commandCharacters - program.size() - 2, c.character);
        EXPECT_EQ(ClickAutoRun(), c.written ? kAdded : kRefused);
        if (c.written) {
            EXPECT_EQ(Command(RegistryRoot::CurrentUser), program + "\"" + sim.currentDirectory + "\"");
        } else {
            ExpectNoValueAnywhere();
        }
    }
}

// What Windows runs at logon: the program, and as its one argument the folder of the key
// set, which the program makes its current directory.
TEST_F(StartWithWindows, TheWrittenCommandParsesBackToTheProgramAndItsFolder) {
    const char* directories[] = {"D:\\", "D:\\My Keys", "E:\\文件夹", "F:\\a\"b",
                                 "D:\\\x81\x5C", "\\\\server\\share\\"};
    Open();
    desktop.machineRegistry.denyValueSet = true;
    sim.moduleFileName = "C:\\Program Files\\热键\\Keyrunner.exe";
    for (const char* directory : directories) {
        SCOPED_TRACE(directory);
        sim.currentDirectory = directory;
        EXPECT_EQ(ClickAutoRun(), kAdded);
        const std::string command = Command(RegistryRoot::CurrentUser);
        const std::string program = "\"C:\\Program Files\\热键\\Keyrunner.exe\"";
        ASSERT_EQ(command.rfind(program + " ", 0), 0u) << command;
        EXPECT_EQ(SplitArguments(command.substr(program.size()), kCodePage936),
                  std::vector<std::string>{directory});
    }
}

// Both hives accept writes here, so the refusal can come only from the empty program path.
TEST_F(StartWithWindows, NoProgramPathIsARefusal) {
    Open();
    sim.moduleFileName.clear();
    EXPECT_EQ(ClickAutoRun(), kRefused);
    ExpectNoValueAnywhere();
}

TEST(CommandLine, QuotedArgumentsSplitBackToTheSameText) {
    const char* texts[] = {
        "D:\\",          "D:\\Tools\\Hotkeys", "C:\\Program Files\\Keys", "E:\\文件夹\\",
        "C:\\a\\\\",     "a\"b",               "",                        "\\\\server\\share\\",
        "C:\\x\\\"y\\",  "\t tabs and blanks ",
        // Double-byte characters whose trail byte is 0x5C, the code of a backslash.
        "D:\\\x81\x5C",  "D:\\\x81\x5C\\",  "\x81\x5C\"x",
    };
    for (const char* text : texts) {
        const auto split = SplitArguments(QuoteArgument(text, kCodePage936), kCodePage936);
        ASSERT_EQ(split.size(), 1u) << text;
        EXPECT_EQ(split[0], text);
    }
}

TEST(CommandLine, QuotingDoublesOnlyRealBackslashesBeforeTheClosingQuote) {
    const struct {
        const char* text;
        const char* quoted;
    } cases[] = {
        {"D:\\", "\"D:\\\\\""},
        {"D:\\Keys", "\"D:\\Keys\""},
        {"a\"b", "\"a\\\"b\""},
        // The trail byte 0x5C of a double-byte character is no backslash.
        {"D:\\\x81\x5C", "\"D:\\\x81\x5C\""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.text, kCodePage936), c.quoted) << c.text;
}

TEST(CommandLine, SplitsLikeTheRunTime) {
    const struct {
        const char* line;
        std::vector<std::string> arguments;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\\\\b", {"a\\\\b"}},
        {"\"a\\\\\" b", {"a\\", "b"}},
        {"a\\\"b", {"a\"b"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"x\"y z\"w", {"xy zw"}},
        {"\"unclosed arg", {"unclosed arg"}},
        {"\"D:\\\x81\x5C\" x", {"D:\\\x81\x5C", "x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitArguments(c.line, kCodePage936), c.arguments) << c.line;
}

TEST_F(StartWithWindows, StartedByTheLogonEntryTheProgramUsesTheRecordedDirectory) {
    const char* directories[] = {"D:\\", "D:\\My Keys", "E:\\文件夹", "F:\\trailing\\"};
    for (const char* directory : directories) {
        std::string known = directory;
        if (known.size() > 3 && known.back() == '\\') known.pop_back();
        desktop.directories.insert(known);
        sim.currentDirectory = directory;
        sim.moduleFileName = "C:\\Tools\\Keyrunner.exe";
        const auto command = LogonCommand(sim, sim.LeadByteTable());
        ASSERT_TRUE(command);
        // Windows starts the program with the rest of the command as its arguments.
        const std::string program = "\"C:\\Tools\\Keyrunner.exe\"";
        ASSERT_EQ(command->rfind(program, 0), 0u);
        sim.commandLine = command->substr(program.size());
        sim.currentDirectory = "C:\\Windows\\System32";
        ApplyStartDirectory(sim, sim.LeadByteTable());
        EXPECT_EQ(sim.currentDirectory, directory);
    }
}

TEST_F(StartWithWindows, OtherStartsLeaveTheCurrentDirectory) {
    desktop.directories.insert("D:\\Keys");
    const char* commandLines[] = {"", "  ", "\"D:\\Nowhere\"", "D:\\Keys D:\\Keys", "\"\""};
    for (const char* line : commandLines) {
        sim.currentDirectory = "C:\\Start";
        sim.commandLine = line;
        ApplyStartDirectory(sim, sim.LeadByteTable());
        EXPECT_EQ(sim.currentDirectory, "C:\\Start") << line;
    }
}

TEST_F(StartWithWindows, TheKeySetOfTheRecordedDirectoryIsLoadedAtStart) {
    desktop.directories.insert("D:\\Keys");
    desktop.files["D:\\Keys\\KeySet.ini"] =
        "[Count]\r\nKeySetCount=1\r\n[VK]\r\nVK_0=F9\r\n[HotKey]\r\nF9=1000\r\n"
        "[KeyName]\r\nF9=C:\\a.exe\r\n[KeyDesc]\r\nF9=line\r\n";
    sim.currentDirectory = "C:\\Windows";
    sim.commandLine = " \"D:\\Keys\"";
    std::size_t loaded = 0;
    sim.PostTask([&] {
        loaded = g_hotKeyList.GetCount();
        sim.PostKey(app.m_pMainWnd->GetSafeHwnd(), win::kVkEscape);
    });
    app.InitInstance();
    EXPECT_EQ(loaded, 1u);
    EXPECT_EQ(sim.currentDirectory, "D:\\Keys");
}

}  // namespace
