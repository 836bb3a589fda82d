#pragma once
// The system's ANSI code page a run of the tests is meant to see: 936, as scripts/test's
// LC_ALL=zh_CN.GBK gives it, unless the command line says --expect-code-page=N
// (tests/wine/run_at_code_page.sh sets it with the locale).

// Takes the option out of the arguments.
void ReadExpectedCodePage(int& argc, char** argv);
unsigned ExpectedCodePage();
