#pragma once
// The handles and records every platform service speaks in, as plain numbers.

#include <cstdint>

using WindowHandle = std::uintptr_t;   // 0: no window
using IconHandle = std::uintptr_t;     // 0: no icon
using RegistryKey = std::uintptr_t;    // an open registry key
using PaintContext = std::uintptr_t;   // the device context of one paint

// A message as the modal loop takes it from the queue, before dispatch.
struct QueuedMessage {
    WindowHandle window = 0;
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

struct ClientSize {
    int width = 0;
    int height = 0;
};
