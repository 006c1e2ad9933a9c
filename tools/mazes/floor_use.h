// SPDX-License-Identifier: MIT
#pragma once
// How much of a maze a solution uses: the floor inside its walls, and the part of it that neither
// the man nor any box ever enters while the solution is played. A board whose floor goes largely
// unused is bigger than its puzzle.

// own
#include "solver/board.h"

// std
#include <string_view>

namespace kelmo {

struct FloorUse {
    int floor = 0;  // open cells inside the walls, pockets he can never enter included
    int unused = 0; // of those, cells no man and no box stands on at any time
    int unusedPercent() const { return floor ? (unused * 100 + floor / 2) / floor : 0; }
};

// `moves` must win the maze (as replaySolution checks); letters that are no move are skipped.
FloorUse floorUse(const Board& board, std::string_view moves);

} // namespace kelmo
