// SPDX-License-Identifier: MIT
#pragma once
// What both searches share once a push sequence is found, and while they look for one.

// own
#include "solver/board.h"

// std
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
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

// `out` becomes the `count` boxes (ascending) with box `index` moved to `to`, still ascending:
// the moved box slides along to its new place.
inline void moveBoxInOrder(const std::uint16_t* boxes, int count, int index, std::uint16_t to,
                           std::uint16_t* out) {
    std::copy(boxes, boxes + count, out);
    int k = index;
    out[k] = to;
    while (k > 0 && out[k - 1] > out[k])
        std::swap(out[k - 1], out[k]), --k;
    while (k + 1 < count && out[k + 1] < out[k])
        std::swap(out[k + 1], out[k]), ++k;
}

} // namespace kelmo
