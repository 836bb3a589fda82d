// The key set save done the way the profile functions do it (the count, then each entry's
// VK_<position>, HotKey, KeyName and KeyDesc through WritePrivateProfileStringA) against
// our codec's save (SaveKeySetFile: read, parse, write, replace), in one process under
// Wine, both into a new file in a fresh folder. Prints a table of milliseconds.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchEntries.h"
#include "catalogue/KeySetFile.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideChars.h"

#include "platform/win32/WindowsApi.h"

namespace {

// Ticks divided by ticks per second: 30,000 ticks at a frequency of 10,000,000 give 0.003.
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// The path must be a full one, because the profile functions look for a bare file name in the
// Windows directory. VK lines are keyed by position, the other three sections by key name, so
// entry 11, again F2, overwrites the HotKey, KeyName and KeyDesc lines of entry 0.
double ProfileFunctionsSave(const HotKeyList& list, const char* path) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    WritePrivateProfileStringA("Count", "KeySetCount", std::to_string(list.GetCount()).c_str(), path);
    int position = 0;
    for (const HotKeyItem& entry : list) {
        const std::string vk = "VK_" + std::to_string(position++);
        const std::string id = std::to_string(entry.nId);
        WritePrivateProfileStringA("VK", vk.c_str(), entry.strHotKey.c_str(), path);
        WritePrivateProfileStringA("HotKey", entry.strHotKey.c_str(), id.c_str(), path);
        WritePrivateProfileStringA("KeyName", entry.strHotKey.c_str(), entry.strKeyName.c_str(), path);
        WritePrivateProfileStringA("KeyDesc", entry.strHotKey.c_str(), entry.strKeyDesc.c_str(), path);
    }
    // Inside the timed span, so that the flush counts towards the figure.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);   // flush to the file
    QueryPerformanceCounter(&end);
    return Seconds(start, end);
}

// Times the whole call, reading and replacing included. The result is looked at only after the end
// time is taken, which keeps the printing out of the figure; a failed save still returns its time.
double CodecSave(Win32Platform& platform, const std::u16string& path, const HotKeyList& list) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    KnownKeySet known;   // the file was deleted: a save that finds nothing
    const bool saved =
        SaveKeySetFile(platform.files, platform.codePage, path, list, known) == KeySetSaved::Saved;
    QueryPerformanceCounter(&end);
    if (!saved) std::printf("our save failed\n");
    return Seconds(start, end);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts{11, 1000, 10000};
    if (argc > 1) {
        counts.clear();
        // Text that is not a number becomes 0, which measures an empty key set.
        for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    }
    Win32Platform platform;
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    // GetTempPathA does not check that the folder exists; where it does, this call fails and
    // changes nothing.
    CreateDirectoryA(temp, nullptr);
    // The temp path already ends in a backslash, and the process id keeps runs at the same time
    // apart.
    const std::string folder = std::string(temp) + "keyset-anchor." + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    SetCurrentDirectoryA(folder.c_str());
    const std::string profilePath = folder + "\\ProfileFunctions.ini";
    const std::u16string keySetPath = KeySetPathIn(platform.codePage.Utf16FromAnsi(folder));

    std::printf("code page %u\n", GetACP());
    std::printf("%8s %16s %12s %8s %s\n", "entries", "profile ms", "codec ms", "ratio", "same");
    for (const int count : counts) {
        const HotKeyList list = BenchEntries(count);
        // Both files go before each row, so neither save finds lines of the previous count.
        DeleteFileA(profilePath.c_str());
        DeleteFileW(WideChars(keySetPath));
        const double real = ProfileFunctionsSave(list, profilePath.c_str());
        const double ours = CodecSave(platform, keySetPath, list);

        std::string realBytes, ourBytes;
        platform.files.ReadFileContent(platform.codePage.Utf16FromAnsi(profilePath), realBytes);
        platform.files.ReadFileContent(keySetPath, ourBytes);
        const auto realEntries = ReadKeySetEntries(ProfileDocument::Parse(realBytes, platform.codePage));
        const auto ourEntries = ReadKeySetEntries(ProfileDocument::Parse(ourBytes, platform.codePage));
        // Both sizes must match before the loop, so i is valid in both vectors. The two loads are
        // compared with each other, not with the list: past eleven entries the repeated key names
        // have overwritten earlier texts.
        bool same = realEntries.size() == list.GetCount() && ourEntries.size() == list.GetCount();
        for (std::size_t i = 0; same && i < realEntries.size(); ++i)
            same = realEntries[i].strKeyName == ourEntries[i].strKeyName &&
                   realEntries[i].strKeyDesc == ourEntries[i].strKeyDesc &&
                   realEntries[i].nId == ourEntries[i].nId;
        // Above 1 the codec is the faster: 200 ms against 4 ms prints 50.0.
        std::printf("%8d %16.3f %12.3f %8.1f %s\n", count, real * 1000, ours * 1000, real / ours,
                    same ? "yes" : "NO");
    }
    DeleteFileA(profilePath.c_str());
    DeleteFileW(WideChars(keySetPath));
    // Windows does not remove a process's current directory, and RemoveDirectoryA takes only an
    // empty one, so leaving it and deleting both files come first.
    SetCurrentDirectoryA(temp);
    RemoveDirectoryA(folder.c_str());
    return 0;
}
