#pragma once
// The open-file dialog's filter: the '|'-separated fields, each ending in a NUL and the
// whole in a second one, read character by character at code page 936, where the second
// byte of "亅" is '|'. The host tests run the table with the lead bytes of 936, the Wine
// tests with those the running system gives. Sources are UTF-8 and plain literals become
// code page 936 bytes.

#include <string>

namespace filter_cases {

struct FilterCase {
    const char* fields;
    std::string filter;
};

inline const FilterCase kFilterCases[] = {
    {"Link file(*.lnk)|*.lnk|All Files(*.*)|*.*||",
     std::string("Link file(*.lnk)\0*.lnk\0All Files(*.*)\0*.*\0\0\0", 44)},
    {"亅(*.a)|*.a", std::string("亅(*.a)\0*.a\0", 12)},
    {"", std::string("\0", 1)},
};

}  // namespace filter_cases
