// SPDX-License-Identifier: MIT
#pragma once
// Positions from which the maze can no longer be finished, told from the boxes alone:
// - a box on a dead square, from which no push sequence reaches any storage place;
// - frozen boxes: a box that can move neither across nor down (walls, dead squares on both sides,
//   or other frozen boxes in the way) stays for good; a frozen box off a storage place is lost.
// Four boxes and walls in a 2 x 2 square are the smallest frozen group.

// own
#include "solver/board.h"

// std
#include <cstdint>
#include <vector>

namespace kelmo {

class Deadlocks {
public:
    // `live` tells, per cell, whether a box there can still reach some storage place.
    Deadlocks(const Board& board, std::vector<std::uint8_t> live);

    bool isDeadSquare(int cell) const { return !board_.isWall(cell) && !live_[cell]; }

    // Whether the box on `cell` is frozen off a storage place, or freezes with boxes that are.
    // `occupied` marks every box, this one included.
    bool freezesOffGoal(int cell, const std::vector<std::uint8_t>& occupied);

private:
    bool blockedAlong(int cell, int axis, const std::vector<std::uint8_t>& occupied);
    bool frozen(int cell, const std::vector<std::uint8_t>& occupied);

    const Board& board_;
    std::vector<std::uint8_t> live_;
    std::vector<std::uint8_t> asWall_; // boxes taken as walls while their neighbours are tested
    std::vector<int> group_;           // boxes found frozen in the current test
    static constexpr int MostTests = 64;
    int tests_ = 0;
};

} // namespace kelmo
