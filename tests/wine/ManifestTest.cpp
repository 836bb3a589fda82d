// The manifest inside the built Keyrunner.exe, read as the loader reads it: through an
// activation context made from the program's resource. A manifest the loader cannot
// parse keeps the program from starting at all.
#include <gtest/gtest.h>
#include "platform/win32/WindowsApi.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TestPrograms.h"

namespace {

const wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
const wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

class ProgramManifest : public testing::Test {
protected:
    void SetUp() override {
        ACTCTXA request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = m_path.c_str();
        request.lpResourceName = MAKEINTRESOURCEA(1);  // CREATEPROCESS_MANIFEST_RESOURCE_ID
        m_context = CreateActCtxA(&request);
        ASSERT_NE(m_context, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    }
    void TearDown() override {
        if (m_context != INVALID_HANDLE_VALUE) ReleaseActCtx(m_context);
    }

    // A value of the manifest's windowsSettings; empty when there is none.
    std::wstring Setting(const wchar_t* space, const wchar_t* name) const {
        wchar_t value[256] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, m_context, space, name, value, 256, &written)) return {};
        return value;
    }

    // The bytes of one kind of the context's information.
    std::vector<char> Information(ULONG kind, DWORD index = 0) const {
        SIZE_T needed = 0;
        QueryActCtxW(0, m_context, &index, kind, nullptr, 0, &needed);
        std::vector<char> bytes(needed);
        if (needed == 0 || !QueryActCtxW(0, m_context, &index, kind, bytes.data(),
                                         bytes.size(), &needed)) {
            bytes.clear();
        }
        return bytes;
    }

    std::string m_path = e2e::KeyrunnerExe();
    HANDLE m_context = INVALID_HANDLE_VALUE;
};

TEST_F(ProgramManifest, AsksForPerMonitorAwarenessWithTheOlderSystemsFallback) {
    EXPECT_EQ(Setting(kSettings2016, L"dpiAwareness"), L"PerMonitorV2,PerMonitor");
    EXPECT_EQ(Setting(kSettings2005, L"dpiAware"), L"true/pm");
}

TEST_F(ProgramManifest, IsAwareOfLongPaths) {
    EXPECT_EQ(Setting(kSettings2016, L"longPathAware"), L"true");
}

TEST_F(ProgramManifest, RunsAsTheInvoker) {
    const std::vector<char> bytes = Information(RunlevelInformationInActivationContext);
    ASSERT_GE(bytes.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level;
    std::memcpy(&level, bytes.data(), sizeof level);
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level.UiAccess, 0u);
}

// The element's size differs between versions of the headers (a later one adds the
// highest version tested), so the elements are found by their GUIDs in the bytes.
TEST_F(ProgramManifest, NamesWindowsSevenToElevenAsSupported) {
    const std::vector<char> bytes = Information(CompatibilityInformationInActivationContext);
    ASSERT_GE(bytes.size(), sizeof(DWORD));
    DWORD count = 0;
    std::memcpy(&count, bytes.data(), sizeof count);
    EXPECT_EQ(count, 4u);
    const GUID systems[] = {
        {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}},  // 7
        {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}},  // 8
        {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}},  // 8.1
        {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}},  // 10, 11
    };
    for (const GUID& system : systems) {
        const char* guid = reinterpret_cast<const char*>(&system);
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), guid, guid + sizeof system),
                  bytes.end())
            << "a supportedOS entry is missing: " << std::hex << system.Data1;
    }
}

// Index 1 is the program's own manifest; the assemblies it depends on follow, each named
// as name,attribute="value",... with its version among the attributes.
TEST_F(ProgramManifest, DependsOnCommonControlsSix) {
    std::wstring identities;
    bool found = false;
    for (DWORD index = 2; index < 16 && !found; ++index) {
        const std::vector<char> bytes =
            Information(AssemblyDetailedInformationInActivationContext, index);
        if (bytes.size() < sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION)) break;
        ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION assembly;
        std::memcpy(&assembly, bytes.data(), sizeof assembly);
        const std::wstring identity = assembly.lpAssemblyEncodedAssemblyIdentity
                                          ? assembly.lpAssemblyEncodedAssemblyIdentity
                                          : L"";
        identities += identity + L"\n";
        found = identity.rfind(L"Microsoft.Windows.Common-Controls,", 0) == 0 &&
                identity.find(L"version=\"6.") != std::wstring::npos;
    }
    EXPECT_TRUE(found) << std::string(identities.begin(), identities.end());
}

}  // namespace
