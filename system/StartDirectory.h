#pragma once
#include "platform/Process.h"

// Started with one argument that names an existing directory (as the logon entry starts
// it), makes that the current directory. Any other start changes nothing.
void ApplyStartDirectory(Process& process);
