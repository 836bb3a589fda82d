#pragma once
// The open-file dialog.

#include <optional>
#include <string>

#include "platform/Handles.h"

struct OpenFileRequest {
    WindowHandle owner = 0;
    std::string filter;          // fields separated by '|', ending in "||"
    unsigned flags = 0;          // the caller's OFN_ flags
};

struct OpenFileAnswer {
    std::string pathName;        // full path
    std::string fileName;        // name and extension
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // Modal; nothing when the user cancelled or the dialog could not be shown.
    virtual std::optional<OpenFileAnswer> RunOpenFileDialog(const OpenFileRequest& request) = 0;
};
