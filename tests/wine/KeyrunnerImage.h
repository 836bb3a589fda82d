#pragma once
// The built Keyrunner.exe opened as a file of resources, not as a program: its icon
// directories, images, dialog templates and manifest as the build put them in.

#include "platform/win32/WindowsApi.h"

#include <string>
#include <vector>

// One image of an icon resource, as its group directory describes it.
struct IconImageEntry {
    int size;       // width and height in pixels (the directory writes 256 as 0)
    int bitCount;
    int imageId;    // the RT_ICON resource that holds the image
};

class KeyrunnerImage {
public:
    // Opens Keyrunner.exe; throws when it cannot.
    KeyrunnerImage();
    ~KeyrunnerImage();
    KeyrunnerImage(const KeyrunnerImage&) = delete;
    KeyrunnerImage& operator=(const KeyrunnerImage&) = delete;

    // Usable as the instance of resources for LoadImageA and the dialog functions.
    HINSTANCE module() const { return m_module; }
    // The resource's bytes; empty when it is not there.
    std::string Bytes(LPCSTR type, int id) const;
    // The group directory of an icon resource, in its order; empty when it is not there.
    std::vector<IconImageEntry> IconDirectory(int iconId) const;

private:
    HINSTANCE m_module;
};
