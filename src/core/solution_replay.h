// SPDX-License-Identifier: MIT
#pragma once
// A recorded solution played on a maze by the game's own move rule, as the key handler plays it,
// with the figures that tell how much of a puzzle the solution is.

// own
#include "core/game_state.h"
#include "core/move_letters.h"

// std
#include <string>
#include <string_view>

namespace kelmo {

struct SolutionCheck {
    std::string problem; // why the moves do not win the maze, or empty when they do
    int steps = 0;
    int pushes = 0;
    int boxLines = 0;   // runs of pushes of one box in one direction
    int boxChanges = 0; // pushes that move another box than the push before, the first included
};

// Plays `moves` ("lurd" a step, "LURD" a push) from the maze's start. They win it when every
// letter does what it says and the game's completion comes with the last one.
SolutionCheck replaySolution(const GameState& maze, std::string_view moves);

} // namespace kelmo
