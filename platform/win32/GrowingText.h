#pragma once
// Text from a call that is given a buffer of `size` UTF-16 units and answers the length it
// wrote (less than `size`) or the size it needs, its terminator counted, as
// GetCurrentDirectoryW, GetShortPathNameW and GetFinalPathNameByHandleW do. Asked with no
// buffer first; asked again while the text grows between two calls. Nothing when the call
// answers 0.

#include <optional>
#include <string>

#include "platform/win32/WideChars.h"
#include "platform/win32/WindowsApi.h"

template <typename Call>
std::optional<std::u16string> GrowingText(Call call) {
    DWORD size = call(nullptr, 0);
    while (size != 0) {
        std::u16string text(size, u'\0');
        const DWORD length = call(WideChars(text), size);
        if (length == 0) break;
        if (length < size) {
            text.resize(length);
            return text;
        }
        size = length;
    }
    return std::nullopt;
}
