/*
 * Closes the gaps in argv in place: with option "--n=", the arguments t --n=5 x give 5 and leave t
 * x, argc 2.
 */
#include "tests/wine/support/NumberOption.h"

#include <cstdlib>
#include <cstring>

unsigned TakeNumberOption(int& argc, char** argv, const char* option, unsigned fallback) {
    const std::size_t length = std::strlen(option);
    unsigned value = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, length) == 0) {
            value = static_cast<unsigned>(std::strtoul(argv[i] + length, nullptr, 10));
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    return value;
}
