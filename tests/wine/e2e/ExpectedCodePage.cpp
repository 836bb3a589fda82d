/*
 * Holds the expected code page: 936 unless ReadExpectedCodePage finds the option, the current
 * value being its default.
 */
#include "ExpectedCodePage.h"

#include "tests/wine/support/NumberOption.h"

namespace {

unsigned g_expectedCodePage = 936;

}  // namespace

void ReadExpectedCodePage(int& argc, char** argv) {
    g_expectedCodePage = TakeNumberOption(argc, argv, "--expect-code-page=", g_expectedCodePage);
}

unsigned ExpectedCodePage() { return g_expectedCodePage; }
