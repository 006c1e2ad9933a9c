// SPDX-License-Identifier: MIT
#pragma once
// Fewest-steps solutions. A step is one move of the man, a push included; the solution with the
// fewest steps is found by A* over positions right after a push, with the man's shortest walk to
// the next push as the edge cost, or the search proves that no push sequence stores every box.

// own
#include "solver/board.h"

// std
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

namespace kelmo {

struct SolveLimits {
    double seconds = 60.0;                   // give up after this much time
    std::size_t maxPositions = 8'000'000;    // ... or after remembering this many positions
    std::function<void()> onProgress;        // called now and then during a long search
    const std::atomic<bool>* stop = nullptr; // gives up as soon as this is set
};

enum class SolveOutcome { Solved, NoSolution, GaveUp };

struct Solution {
    SolveOutcome outcome = SolveOutcome::GaveUp;
    std::string moves;         // "lurd" for walks, "LURD" for pushes
    int steps = 0;             // length of moves
    int pushes = 0;            // upper-case letters in moves
    std::size_t positions = 0; // positions remembered by the search
    double seconds = 0.0;
};

// The goal is every box on a storage place. The time bound holds within a few milliseconds
// whatever the maze: the clock is read after every position expanded and every few pushes tried.
Solution solve(const Board& board, const SolveLimits& limits = {});

} // namespace kelmo
