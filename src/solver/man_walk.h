// SPDX-License-Identifier: MIT
#pragma once
// The man's walk from his cell around walls and boxes, as both searches take it before each
// expansion: the steps to every cell he can reach, -1 where he cannot. Kept between walks, so
// that each clears only the cells the last one reached.

// own
#include "solver/board.h"

// std
#include <algorithm>
#include <cstdint>
#include <vector>

namespace kelmo {

class ManWalk {
public:
    explicit ManWalk(int cells) : steps_(cells, -1) {}

    // Walks from `man` with boxes on the `occupied` cells; returns the lowest cell reached, which
    // names his walking area.
    int from(const Board& board, const std::vector<std::uint8_t>& occupied, int man) {
        for (int c : reached_)
            steps_[c] = -1;
        reached_.clear();
        steps_[man] = 0;
        reached_.push_back(man);
        int first = man;
        for (std::size_t i = 0; i < reached_.size(); ++i) {
            const int cell = reached_[i];
            first = std::min(first, cell);
            for (int step : board.steps()) {
                const int next = cell + step;
                if (steps_[next] >= 0 || board.isWall(next) || occupied[next]) continue;
                steps_[next] = steps_[cell] + 1;
                reached_.push_back(next);
            }
        }
        return first;
    }

    int operator[](int cell) const { return steps_[cell]; }
    const std::vector<int>& steps() const { return steps_; }

private:
    std::vector<int> steps_, reached_;
};

} // namespace kelmo
