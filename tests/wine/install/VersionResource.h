#pragma once
// What a program's version resource says of it, as Explorer's properties, Task Manager and
// the prompt before it runs show it.

#include <optional>
#include <string>

namespace install {

// The FileDescription of the program's first translation, in the ANSI code page; none
// when it has no version resource or no such entry.
std::optional<std::string> FileDescriptionOf(const std::string& program);

}  // namespace install
