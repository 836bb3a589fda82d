#pragma once
// A program chosen in the open-file dialog, as a binding can keep it: KeySet.ini holds the
// bound paths in the ANSI code page, and the hotkey opens them in it. A path that the code
// page cannot hold is kept as its short (8.3) form, which names the same file in ASCII,
// where the volume keeps one; without one the file cannot be bound.

#include <optional>
#include <string>

#include "platform/AnsiCodePage.h"
#include "platform/FileDialogs.h"
#include "platform/FileStore.h"

struct ChosenProgram {
    std::string path;       // as stored and opened
    std::string fileName;   // of the list line: the chosen name, or the short one where the
                            // code page cannot hold the chosen one
};

// Nothing when neither the path nor its short form is a text of the code page.
std::optional<ChosenProgram> ProgramToBind(const OpenFileAnswer& chosen,
                                           const AnsiCodePage& codePage, FileStore& files);
