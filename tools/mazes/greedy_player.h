// SPDX-License-Identifier: MIT
#pragma once
// A simple greedy player, to tell how far a maze rewards pushing boxes straight towards storage:
// it always makes the push that most shortens the boxes' distance to storage (each box to its own
// place, counted in pushes), choosing by lot among equals, never returns to a position it has
// seen, and gives up when no push is left. A maze it often solves asks for little planning.

// own
#include "solver/board.h"

// std
#include <cstdint>

namespace kelmo {

// Whether one game of the greedy player, its lots drawn from `seed`, stores every box.
bool greedyPlayerSolves(const Board& board, std::uint32_t seed);

// Of `games` games with seeds 1 .. games, how many the greedy player wins.
int greedyPlayerWins(const Board& board, int games);

} // namespace kelmo
