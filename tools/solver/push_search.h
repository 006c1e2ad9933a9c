// SPDX-License-Identifier: MIT
#pragma once
// One worker of the solver's first stage: a best-first search over pushes that finds some
// solution fast. A position is the boxes plus the area the man can walk to (named by its first
// cell), so walks between pushes cost nothing to search. Positions with a box on a dead square,
// frozen boxes off their places, or no assignment of boxes to places are never kept; each
// position is ordered by weight × pushes (or steps) so far + weight × the assignment's bound.

// own
#include "board.h"

// std
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace kelmo {

struct PushSearchSettings {
    int costWeight = 0;                   // 0: greedy, by the bound alone
    int boundWeight = 1;                  // 1 with costWeight 1 finds the fewest pushes (or steps)
    bool countSteps = false;              // cost in steps (walks and pushes) rather than pushes
    std::size_t maxPositions = 1'000'000; // memory bound: stop once this many are kept
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* stop = nullptr; // another worker or the caller has ended the work
};

enum class PushSearchEnd {
    Found,     // moves hold a solution
    Exhausted, // every position reachable without a deadlock was seen: there is no solution
    Stopped,   // deadline, stop flag or memory bound
};

struct PushSearchResult {
    PushSearchEnd end = PushSearchEnd::Stopped;
    std::string moves; // "lurd" walks, "LURD" pushes
    std::size_t positions = 0;
};

PushSearchResult searchPushes(const Board& board, const PushSearchSettings& settings);

// Bytes a kept position takes, roughly, for a maze with this many boxes: for memory bounds.
std::size_t bytesPerPosition(int boxes);

} // namespace kelmo
