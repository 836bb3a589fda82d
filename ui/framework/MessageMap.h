#pragma once
// A message map: a table that binds window messages, commands and control notifications to
// handler members of one window class. Looked up in table order; the first match handles.

#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/WinConstants.h"

template <class Window>
struct MessageMapEntry {
    unsigned message;      // the window message
    bool isCommand;        // WM_COMMAND, matched on notification code and control identifier
    unsigned code;
    int controlId;
    std::intptr_t (*handler)(Window&, std::uintptr_t wParam, std::intptr_t lParam);
};

namespace message_map_detail {
template <class T>
struct MemberOf;
template <class W, class R, class... A>
struct MemberOf<R (W::*)(A...)> {
    using Window = W;
};
}  // namespace message_map_detail

// BN_CLICKED (or any notification code) from a control: void Handler().
template <auto Handler>
constexpr auto OnCommand(int controlId, unsigned code = win::kBnClicked) {
    using W = typename message_map_detail::MemberOf<decltype(Handler)>::Window;
    return MessageMapEntry<W>{win::kWmCommand, true, code, controlId,
                              [](W& w, std::uintptr_t, std::intptr_t) -> std::intptr_t {
                                  (w.*Handler)();
                                  return 0;
                              }};
}

// A window message: void Handler(), LRESULT Handler(WPARAM, LPARAM), void Handler(UINT, LPARAM)
// or a handle-returning Handler().
template <auto Handler>
constexpr auto OnMessage(unsigned message) {
    using W = typename message_map_detail::MemberOf<decltype(Handler)>::Window;
    return MessageMapEntry<W>{
        message, false, 0, 0, [](W& w, std::uintptr_t wParam, std::intptr_t lParam) -> std::intptr_t {
            if constexpr (requires { (w.*Handler)(wParam, lParam); }) {
                using R = decltype((w.*Handler)(wParam, lParam));
                if constexpr (std::is_void_v<R>) {
                    (w.*Handler)(static_cast<unsigned>(wParam), lParam);
                    return 0;
                } else {
                    return static_cast<std::intptr_t>((w.*Handler)(wParam, lParam));
                }
            } else {
                using R = decltype((w.*Handler)());
                if constexpr (std::is_void_v<R>) {
                    (w.*Handler)();
                    return 0;
                } else {
                    return static_cast<std::intptr_t>((w.*Handler)());
                }
            }
        }};
}

// Finds the entry for a message and runs it; false when the table has none.
template <class Window>
bool DispatchThroughMap(std::span<const MessageMapEntry<Window>> map, Window& window,
                        unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                        std::intptr_t& result) {
    const unsigned code = static_cast<unsigned>((wParam >> 16) & 0xFFFF);
    const int controlId = static_cast<int>(static_cast<short>(wParam & 0xFFFF));
    for (const auto& entry : map) {
        if (entry.message != message) continue;
        if (entry.isCommand && (entry.code != code || entry.controlId != controlId)) continue;
        result = entry.handler(window, wParam, lParam);
        return true;
    }
    return false;
}
