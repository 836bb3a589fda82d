/*
 * Keeps one process-wide DPI value, 96 until ReadExpectedDpi stores what TakeNumberOption returns.
 */
#include "ExpectedDpi.h"

#include "tests/wine/support/NumberOption.h"

namespace {

unsigned g_expectedDpi = 96;

}  // namespace

void ReadExpectedDpi(int& argc, char** argv) {
    g_expectedDpi = TakeNumberOption(argc, argv, "--expect-dpi=", g_expectedDpi);
}

unsigned ExpectedDpi() { return g_expectedDpi; }
