#pragma once
// Waiting without fixed sleeps: poll a condition until it holds. Times are plain
// milliseconds: <chrono> holds a character that code page 936, our execution character
// set, lacks.

#include <functional>

// Generous, because a loaded machine can make Wine slow; a test never asserts a time.
inline constexpr unsigned long kPatienceMs = 60000;

// True as soon as the condition holds; false when it still does not after the limit.
bool WaitUntil(const std::function<bool()>& condition, unsigned long limitMs = kPatienceMs);
