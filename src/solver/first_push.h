// SPDX-License-Identifier: MIT
#pragma once
// The man's walk to his first push: however a position is finished, unless every box is already
// stored, the man first walks to a cell behind some box with room beyond it. The shortest such
// walk adds to the pushes still needed in a lower bound on the steps.

// own
#include "solver/board.h"

// std
#include <cstdint>
#include <vector>

namespace kelmo {

inline constexpr int NoPush = -1;

// The fewest steps the man of `walk` (walked among these boxes) needs before he can push any box
// onto a cell where `isLive` says it could still reach a storage place; NoPush when there is none.
template <class IsLive>
int walkToFirstPush(const Board& board, const ManWalk& walk,
                    const std::vector<std::uint8_t>& occupied, const std::uint16_t* boxes,
                    int count, const IsLive& isLive) {
    const auto steps = board.steps();
    int nearest = NoPush;
    for (int i = 0; i < count; ++i)
        for (int step : steps) {
            const int from = boxes[i] - step, to = boxes[i] + step;
            if (!walk.reaches(from) || board.isWall(to) || occupied[to] || !isLive(to)) continue;
            if (nearest == NoPush || walk[from] < nearest) nearest = walk[from];
        }
    return nearest;
}

} // namespace kelmo
