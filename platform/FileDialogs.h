#pragma once
// The open-file dialog.

#include <optional>
#include <string>

#include "platform/Handles.h"

struct OpenFileRequest {
    WindowHandle owner = 0;
    std::string filter;          // a text of the program (code page 936): fields separated
                                 // by '|', ending in "||"
    unsigned flags = 0;          // the caller's OFN_ flags
};

// In UTF-16, as the dialog shows the file system: any file can be chosen, whatever the
// ANSI code page can hold.
struct OpenFileAnswer {
    std::u16string pathName;     // full path
    std::u16string fileName;     // name and extension
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // Modal; nothing when the user cancelled or the dialog could not be shown.
    virtual std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) = 0;
};
