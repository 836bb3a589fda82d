#include "ExpectedDpi.h"

#include <cstdlib>
#include <cstring>

namespace {

unsigned g_expectedDpi = 96;

}  // namespace

void ReadExpectedDpi(int& argc, char** argv) {
    static const char kOption[] = "--expect-dpi=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, sizeof kOption - 1) == 0) {
            g_expectedDpi = static_cast<unsigned>(std::strtoul(argv[i] + sizeof kOption - 1,
                                                               nullptr, 10));
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
}

unsigned ExpectedDpi() { return g_expectedDpi; }
