#pragma once
// The DPI a run of the resource tests is meant to see: 96, as a fresh Wine prefix has it,
// unless the command line says --expect-dpi=N (tests/wine/run_at_dpi.sh sets it with the
// prefix's LogPixels).

// Takes the option out of the arguments.
void ReadExpectedDpi(int& argc, char** argv);
unsigned ExpectedDpi();
