#pragma once
// A number given on a test program's command line as --name=N.

// Takes every "<option>N" out of the arguments; the last N, or `fallback` when none.
unsigned TakeNumberOption(int& argc, char** argv, const char* option, unsigned fallback);
