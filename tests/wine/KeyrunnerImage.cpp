#include "KeyrunnerImage.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "TestPrograms.h"

KeyrunnerImage::KeyrunnerImage()
    : m_module(LoadLibraryExA(e2e::KeyrunnerExe().c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    if (!m_module) throw std::runtime_error("cannot open " + e2e::KeyrunnerExe());
}

KeyrunnerImage::~KeyrunnerImage() { FreeLibrary(m_module); }

std::string KeyrunnerImage::Bytes(LPCSTR type, int id) const {
    HRSRC found = FindResourceA(m_module, MAKEINTRESOURCEA(id), type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(m_module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return std::string(static_cast<const char*>(bytes), SizeofResource(m_module, found));
}

std::vector<IconImageEntry> KeyrunnerImage::IconDirectory(int iconId) const {
    // GRPICONDIR: reserved, type, count (three WORDs), then 14-byte entries: width,
    // height, colours, reserved (BYTEs), planes, bit count (WORDs), size (DWORD), id (WORD).
    const std::string group = Bytes(RT_GROUP_ICON, iconId);
    auto word = [&](size_t at) {
        return static_cast<int>(static_cast<uint8_t>(group[at]) |
                                static_cast<uint8_t>(group[at + 1]) << 8);
    };
    std::vector<IconImageEntry> entries;
    if (group.size() < 6) return entries;
    const int count = word(4);
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= static_cast<int>(group.size()); ++i) {
        const size_t at = 6 + 14 * static_cast<size_t>(i);
        const int width = static_cast<uint8_t>(group[at]);
        const int height = static_cast<uint8_t>(group[at + 1]);
        // A square image of another height would show here as a size of -1.
        const int size = width == height ? (width == 0 ? 256 : width) : -1;
        entries.push_back({size, word(at + 6), word(at + 12)});
    }
    return entries;
}
