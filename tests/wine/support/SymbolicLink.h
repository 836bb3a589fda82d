#pragma once
// Symbolic links as a user makes them: CreateSymbolicLinkW on Windows. Wine 8's makes
// nothing and reports success, and shows no link as one; a link there is the Unix one it
// stands for, made by /bin/ln on the Unix paths Wine gives. That is Wine's difference, and
// the one place the tests run a Unix program.

#include <string>

// A link `name` in `folder` to the existing file `target`, a path relative to the folder.
// True once the link leads to it.
bool MakeSymbolicLink(const std::string& folder, const std::string& name, const std::string& target);

// True when both paths open the same file: a link and its target do, a file that took a
// link's place and the target do not.
bool SameFile(const std::string& a, const std::string& b);
