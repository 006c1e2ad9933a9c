// SPDX-License-Identifier: MIT
#pragma once
// What both searches share once a push sequence is found, and while they look for one.

// own
#include "board.h"

// std
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo {

struct Push {
    int box = 0;                // the pushed box's cell before the push
    std::uint8_t direction = 0; // 0 .. 3: l u r d
};

// The moves of a push sequence from the board's start: before each push the man's shortest walk
// to the cell behind the box (among equal walks, the one that turns l, u, r, d first).
std::string movesOf(const Board& board, const std::vector<Push>& pushes);

// The hash of a position: the boxes in ascending order and the man's cell (or area).
std::uint64_t positionHash(const std::uint16_t* boxes, int count, std::uint16_t man);

} // namespace kelmo
