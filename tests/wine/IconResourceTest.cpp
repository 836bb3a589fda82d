// The icons inside the built Keyrunner.exe: every size it promises, each image stored at
// its own size and given back by LoadImageA as it is, not scaled from another one.
#include <gtest/gtest.h>
#include "platform/win32/WindowsApi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "KeyrunnerImage.h"
#include "ui/resource.h"

namespace {

const struct IconCase {
    int iconId;
    const char* name;
    std::vector<int> sizes;
    int bitCount;
} kIcons[] = {
    {IDR_MAINFRAME, "Window", {16, 20, 24, 32, 48, 256}, 32},
    {IDI_TRAY, "Tray", {16, 20, 24, 32}, 32},
    {IDI_ABOUT, "About", {32}, 8},
};

uint32_t LittleEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// What the image's own header says: size (-1 when not square) and bits per pixel.
struct StoredImage {
    int size = 0;
    int bitCount = 0;
    bool png = false;
};

StoredImage StoredImageOf(const std::string& bytes) {
    StoredImage stored;
    if (bytes.size() >= 33 && bytes.compare(0, 8, kPngSignature) == 0) {
        // IHDR: width, height, bit depth, colour type (6: RGBA, 8 bits each).
        const uint32_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
        stored.png = true;
        stored.size = width == height ? int(width) : -1;
        stored.bitCount = uint8_t(bytes[24]) * (uint8_t(bytes[25]) == 6 ? 4 : 0);
    } else if (bytes.size() >= 40 && LittleEndian(bytes, 0) == 40) {
        // BITMAPINFOHEADER; the height counts the colour bits and the mask.
        const uint32_t width = LittleEndian(bytes, 4), height = LittleEndian(bytes, 8);
        stored.size = height == 2 * width ? int(width) : -1;
        stored.bitCount = uint8_t(bytes[14]) | uint8_t(bytes[15]) << 8;
    }
    return stored;
}

// The colour pixels of an icon as 32-bit values, top row first, and its width and height.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

IconPixels PixelsOf(HICON icon) {
    IconPixels result;
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return result;
    BITMAP bitmap{};
    if (info.hbmColor && GetObjectA(info.hbmColor, sizeof bitmap, &bitmap)) {
        result.width = bitmap.bmWidth;
        result.height = bitmap.bmHeight;
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = bitmap.bmWidth;
        format.bmiHeader.biHeight = -bitmap.bmHeight;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        result.pixels.resize(size_t(bitmap.bmWidth) * size_t(bitmap.bmHeight));
        HDC screen = GetDC(nullptr);
        GetDIBits(screen, info.hbmColor, 0, UINT(bitmap.bmHeight), result.pixels.data(),
                  &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return result;
}

std::vector<int> SortedSizes(const std::vector<IconImageEntry>& entries) {
    std::vector<int> sizes;
    for (const IconImageEntry& entry : entries) sizes.push_back(entry.size);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

void PrintTo(const IconCase& icon, std::ostream* out) { *out << icon.name; }

class IconResource : public testing::TestWithParam<IconCase> {
protected:
    KeyrunnerImage image;
};

TEST_P(IconResource, HoldsEverySizeOnceAtItsColourDepth) {
    const std::vector<IconImageEntry> entries = image.IconDirectory(GetParam().iconId);
    EXPECT_EQ(SortedSizes(entries), GetParam().sizes);
    for (const IconImageEntry& entry : entries) {
        EXPECT_EQ(entry.bitCount, GetParam().bitCount) << entry.size << " x " << entry.size;
    }
}

// 256 pixels and more only as PNG, the smaller ones only as bitmaps, as Windows reads them.
TEST_P(IconResource, StoresEachImageAtTheSizeItsDirectoryGives) {
    for (const IconImageEntry& entry : image.IconDirectory(GetParam().iconId)) {
        SCOPED_TRACE(std::to_string(entry.size) + " x " + std::to_string(entry.size));
        const StoredImage stored = StoredImageOf(image.Bytes(RT_ICON, entry.imageId));
        EXPECT_EQ(stored.size, entry.size);
        EXPECT_EQ(stored.bitCount, GetParam().bitCount);
        EXPECT_EQ(stored.png, entry.size >= 256);
    }
}

// The image comes back at the size asked for and pixel for pixel as it is stored: it was
// not made from an image of another size.
TEST_P(IconResource, LoadsEachSizeAsItIsStored) {
    for (const IconImageEntry& entry : image.IconDirectory(GetParam().iconId)) {
        SCOPED_TRACE(std::to_string(entry.size) + " x " + std::to_string(entry.size));
        HICON loaded = static_cast<HICON>(
            LoadImageA(image.module(), MAKEINTRESOURCEA(GetParam().iconId), IMAGE_ICON,
                       entry.size, entry.size, LR_DEFAULTCOLOR));
        std::string stored = image.Bytes(RT_ICON, entry.imageId);
        HICON alone = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(stored.data()),
                                               DWORD(stored.size()), TRUE, 0x00030000,
                                               entry.size, entry.size, LR_DEFAULTCOLOR);
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(alone, nullptr);
        const IconPixels got = PixelsOf(loaded), expected = PixelsOf(alone);
        EXPECT_EQ(got.width, entry.size);
        EXPECT_EQ(got.height, entry.size);
        EXPECT_TRUE(got.pixels == expected.pixels);
        DestroyIcon(loaded);
        DestroyIcon(alone);
    }
}

// With 32 bits the edges are drawn through the alpha channel: clear round the key, solid
// in its middle.
TEST(IconAlpha, IsClearRoundTheKeyAndSolidInItsMiddle) {
    KeyrunnerImage image;
    for (const IconCase& icon : kIcons) {
        if (icon.bitCount != 32) continue;
        for (int size : icon.sizes) {
            SCOPED_TRACE(std::string(icon.name) + " " + std::to_string(size));
            HICON loaded = static_cast<HICON>(LoadImageA(image.module(),
                                                         MAKEINTRESOURCEA(icon.iconId),
                                                         IMAGE_ICON, size, size,
                                                         LR_DEFAULTCOLOR));
            const IconPixels got = PixelsOf(loaded);
            DestroyIcon(loaded);
            ASSERT_EQ(got.pixels.size(), size_t(size) * size_t(size));
            auto alphaAt = [&](int x, int y) { return got.pixels[size_t(y * size + x)] >> 24; };
            EXPECT_EQ(alphaAt(0, 0), 0u);
            EXPECT_EQ(alphaAt(size - 1, size - 1), 0u);
            EXPECT_EQ(alphaAt(size / 2, size / 2), 255u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keyrunner, IconResource, testing::ValuesIn(kIcons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
