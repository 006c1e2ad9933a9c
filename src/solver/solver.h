// SPDX-License-Identifier: MIT
#pragma once
// Fewest-steps solutions. A step is one move of the man, a push included; the solution with the
// fewest steps is found by A* over positions right after a push, with the man's shortest walk to
// the next push as the edge cost, or the search proves that no push sequence stores every box.
// Its lower bound on the steps left is the cheapest assignment of boxes to storage places by
// pushes plus the man's walk to his first push; positions where boxes freeze off their places are
// dropped. Given the steps of a solution found elsewhere, it keeps no position that cannot lead
// to fewer, and ends once none that could is left: that proves the solution found the shortest.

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
    // The steps of the best solution another search has found so far (it may fall during the
    // run), or none: then only shorter solutions are looked for.
    const std::atomic<int>* stepsToBeat = nullptr;
};

// Solved: the moves are a fewest-steps solution. NoneShorter: no solution has fewer steps than
// `stepsToBeat` held at the end (`Solution::shorterThan`), so the one it counts is the shortest.
enum class SolveOutcome { Solved, NoSolution, NoneShorter, GaveUp };

struct Solution {
    SolveOutcome outcome = SolveOutcome::GaveUp;
    std::string moves;         // "lurd" for walks, "LURD" for pushes
    int steps = 0;             // length of moves
    int pushes = 0;            // upper-case letters in moves
    std::size_t positions = 0; // positions remembered by the search
    int shorterThan = 0;       // NoneShorter: no solution has fewer steps than this
    double seconds = 0.0;
};

// The goal is every box on a storage place. The time bound holds within a few milliseconds
// whatever the maze: the clock is read after every position expanded and every few pushes tried.
Solution solve(const Board& board, const SolveLimits& limits = {});

// The search's lower bound on the steps that finish the board's start position, or -1 when it
// finds the position lost.
int fewestStepsBound(const Board& board);

// Bytes a kept position takes, roughly, on this board: for memory bounds.
std::size_t fewestStepsBytesPerPosition(const Board& board);

} // namespace kelmo
