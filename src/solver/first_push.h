// SPDX-License-Identifier: MIT
#pragma once
// The man's walk to his first push: however a position is finished, unless every box is already
// stored, the man first walks to a cell behind some box with room beyond it. The shortest such
// walk adds to the pushes still needed in a lower bound on the steps. The walk is searched nearest
// cells first and ends at the first cell he could push from, mostly his own.

// own
#include "solver/board.h"

// std
#include <algorithm>
#include <cstdint>
#include <vector>

namespace kelmo {

class FirstPush {
public:
    static constexpr int None = -1;

    explicit FirstPush(const Board& board) : board_(board), seen_(board.cellCount(), 0) {}

    // The fewest steps the man on `man` walks among the boxes on `occupied` cells before he can
    // push one of them onto a cell where `isLive` says it could still reach a storage place;
    // None when he can push none.
    template <class IsLive>
    int walk(const std::vector<std::uint8_t>& occupied, int man, const IsLive& isLive) {
        if (++round_ == 0) std::fill(seen_.begin(), seen_.end(), 0), round_ = 1;
        const auto steps = board_.steps();
        queue_.assign(1, man);
        seen_[man] = round_;
        std::size_t nextDistanceAt = 1;
        int distance = 0;
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            if (i == nextDistanceAt) ++distance, nextDistanceAt = queue_.size();
            const int cell = queue_[i];
            for (int step : steps) {
                const int box = cell + step, to = box + step;
                if (occupied[box] && !board_.isWall(to) && !occupied[to] && isLive(to))
                    return distance;
            }
            for (int step : steps) {
                const int next = cell + step;
                if (board_.isWall(next) || occupied[next] || seen_[next] == round_) continue;
                seen_[next] = round_;
                queue_.push_back(next);
            }
        }
        return None;
    }

private:
    const Board& board_;
    std::vector<std::uint32_t> seen_; // the round in which each cell was reached
    std::uint32_t round_ = 0;
    std::vector<int> queue_;
};

} // namespace kelmo
