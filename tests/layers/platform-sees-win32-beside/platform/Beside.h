#pragma once
#include "win32/WindowsApi.h"
