#pragma once
// What the fuzz targets share: the code page of the files, texts that a write keeps as they
// are, and the check that ends a run with a finding.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "platform/sim/IconvCodePage.h"

const IconvCodePage& FuzzCodePage();

bool IsFuzzLeadByte(char c);

// A text that a write keeps as it is: ASCII from a set without line ends and NULs, and
// double-byte characters from the range that code page 936 fills completely (their trail
// bytes include "[", "]", "\" and letters). forName leaves out "=", "[", "]" and ";", which
// make a written line read as another name, a header or a comment.
std::string WellFormedText(FuzzedDataProvider& data, bool forName);

// Prints what did not hold and aborts: libFuzzer keeps the input as a crash.
void Check(bool condition, const char* what);
