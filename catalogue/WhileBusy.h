#pragma once
// A file that another program holds for a moment: a virus scanner or the indexer opens a
// file just written, an editor holds the one it writes. A try that meets it is made again
// after growing pauses, for about 2 s in all, as well-known programs retry such renames;
// then its outcome stands.

#include <algorithm>

#include "platform/FileStore.h"

inline constexpr unsigned kFirstBusyPauseMs = 10;
inline constexpr unsigned kLongestBusyPauseMs = 500;
inline constexpr unsigned kBusyPatienceMs = 2000;

// Tries until the outcome is not `busy`, or the pauses have come to kBusyPatienceMs
// (10, 20, 40 ... 500 ms: 2.13 s in all).
template <typename Outcome, typename Try>
Outcome TryWhileBusy(const PauseFor& pause, Outcome busy, Try attempt) {
    unsigned waited = 0;
    unsigned next = kFirstBusyPauseMs;
    for (;;) {
        const Outcome outcome = attempt();
        if (outcome != busy || waited >= kBusyPatienceMs) return outcome;
        pause(next);
        waited += next;
        next = std::min(next * 2, kLongestBusyPauseMs);
    }
}
