// SPDX-License-Identifier: MIT
#pragma once
// The man's walk: from his cell, the fewest steps to every cell he can reach and the way he came
// into each. Any grid of numbered cells will do where a step adds one of four offsets (left, up,
// right, down, the order of the key table and of the move letters) and the open cells are closed
// in, so that no step leaves the grid. Mouse play, the solver, the level generator and the level
// tools all walk with it. It keeps its buffers between walks and clears only the cells the last
// walk reached, so that the solver's searches walk without allocating.

// std
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kelmo {

class ManWalk {
public:
    using Offsets = std::array<int, 4>; // left, up, right, down
    static constexpr int Unreached = -1;

    explicit ManWalk(int cells)
        : steps_(static_cast<std::size_t>(cells), Unreached),
          cameBy_(static_cast<std::size_t>(cells), 0) {
        reached_.reserve(static_cast<std::size_t>(cells));
    }

    // Walks from `start` into every cell that `open(cell)` admits; returns the lowest cell
    // reached, which names his walking area. Neighbours are tried left, up, right, down, so that
    // among equal walks the way found turns in that order first.
    template <class Open> int from(int start, const Offsets& offsets, Open&& open) {
        for (int cell : reached_)
            steps_[static_cast<std::size_t>(cell)] = Unreached;
        reached_.clear();
        offsets_ = offsets;
        steps_[static_cast<std::size_t>(start)] = 0;
        reached_.push_back(start);
        int lowest = start;
        for (std::size_t i = 0; i < reached_.size(); ++i) {
            const int cell = reached_[i];
            lowest = std::min(lowest, cell);
            const int nextSteps = steps_[static_cast<std::size_t>(cell)] + 1;
            for (std::uint8_t direction = 0; direction < 4; ++direction) {
                const int next = cell + offsets[direction];
                const auto at = static_cast<std::size_t>(next);
                if (steps_[at] != Unreached || !open(next)) continue;
                steps_[at] = nextSteps;
                cameBy_[at] = direction;
                reached_.push_back(next);
            }
        }
        return lowest;
    }

    // The steps to a cell from the start, Unreached where he cannot walk.
    int operator[](int cell) const { return steps_[static_cast<std::size_t>(cell)]; }
    bool reaches(int cell) const { return (*this)[cell] != Unreached; }
    const std::vector<int>& steps() const { return steps_; }
    // The cells reached, nearest first.
    const std::vector<int>& reached() const { return reached_; }

    // Appends the directions (0 .. 3) of the walk found from the start to a reached cell.
    void appendWayTo(int cell, std::vector<int>& directions) const {
        const std::size_t first = directions.size();
        for (; (*this)[cell] > 0; cell -= offsets_[cameBy_[static_cast<std::size_t>(cell)]])
            directions.push_back(cameBy_[static_cast<std::size_t>(cell)]);
        std::reverse(directions.begin() + static_cast<std::ptrdiff_t>(first), directions.end());
    }

private:
    std::vector<int> steps_, reached_;
    std::vector<std::uint8_t> cameBy_; // the direction of the last step into each reached cell
    Offsets offsets_{};
};

} // namespace kelmo
