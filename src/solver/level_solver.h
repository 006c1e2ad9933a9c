// SPDX-License-Identifier: MIT
#pragma once
// The solver in two stages, for the commands, the import and the game's hint.
//
// Find: four workers search over pushes at once, sharing the cores, each ordered differently
// (greedy by the bound, weighted, fewest pushes, by steps); the first solution ends them all. A
// worker that sees every position without finding one proves that there is none.
// Improve: with the time that remains (or less, as the caller says), the fewest-steps search tries
// to prove the shortest solution (on small mazes it finishes), while another worker searches again
// by steps for a shorter one. The result says whether its steps are proven fewest or only the best
// found.
//
// Every entry point returns within its time bound plus a few milliseconds, whatever the maze, and
// keeps within its memory bound.

// own
#include "solver/board.h"
#include "core/cell_grid.h"

// std
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace kelmo {

enum class Verdict {
    Fewest,     // the moves have the fewest steps of any solution
    Found,      // a solution, perhaps not the shortest
    Unsolvable, // proven: no sequence of pushes stores every box
    NotFound,   // time, memory or the caller ran out first
};

struct LevelLimits {
    double seconds = 10.0; // both stages together
    // The improve stage ends this long after the first solution, or sooner once proven fewest ...
    double improveSeconds = 1e6;
    // ... unless its best solution is still longer than this many steps: then it goes on, to the
    // end of `seconds`, until it finds one this short or proves the fewest.
    std::optional<int> stepsWanted;
    std::size_t memoryBytes = std::size_t(512) << 20;
    int threads = 0;                           // workers of the find stage; 0: all four
    bool improve = true;                       // false: stop at the first solution
    const std::atomic<bool>* cancel = nullptr; // set by the caller to end the work early
    std::function<void()> onProgress;          // on the calling thread, about 10 times a second
};

struct LevelSolution {
    Verdict verdict = Verdict::NotFound;
    std::string moves; // "lurd" walks, "LURD" pushes; empty unless Fewest or Found
    int steps = 0;
    int pushes = 0;
    std::size_t positions = 0; // positions kept by all workers together
    double foundSeconds = 0.0; // when the first solution was found
    double seconds = 0.0;      // the whole run
};

LevelSolution solveLevel(const Board& board, const LevelLimits& limits);

// For a hint during play, from any position: the grid's used area (boxes, storage places, walls;
// a man drawn in it counts as his ground) and the man's column and row, searched for at most
// `seconds` or until `cancel` is set. Meant to run on a worker thread; reads nothing but its
// arguments. Throws std::invalid_argument when the man's place is a wall, a box or off the grid.
//   Verdict::Fewest or Found: `moves` lead from this position to every box stored, and
//     moves.find_first_of("LURD") is the next push;
//   Verdict::Unsolvable: the position is lost; Verdict::NotFound: no answer in time.
LevelSolution solvePosition(const CellGrid& grid, int width, int height, int manX, int manY,
                            double seconds, const std::atomic<bool>& cancel);
// The same within limits of the caller's choice: a hint wants its answer soon after the first
// solution (a short `improveSeconds`) unless that solution does not fit the steps left.
LevelSolution solvePosition(const CellGrid& grid, int width, int height, int manX, int manY,
                            const LevelLimits& limits);

// A hint during play: finding a solution may take the whole `HintSeconds`, shortening it only
// `HintImproveSeconds`, unless it is longer than the steps left (none while the limit is lifted):
// then the rest of the time goes to a shorter one or the proof that there is none.
inline constexpr double HintSeconds = 3.0;
inline constexpr double HintImproveSeconds = 0.25;
LevelLimits hintLimits(std::optional<int> stepsLeft, const std::atomic<bool>& cancel);

const char* verdictName(Verdict verdict); // "fewest", "found", "unsolvable", "not found"

} // namespace kelmo
