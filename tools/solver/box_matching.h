// SPDX-License-Identifier: MIT
#pragma once
// A lower bound on the pushes still needed: every box goes to its own storage place, so the
// cheapest assignment of boxes to places (by pushes with no other box in the way) cannot be
// beaten. No assignment at all means some box can never be stored.

// own
#include "board.h"

// std
#include <cstdint>
#include <vector>

namespace kelmo {

class BoxMatching {
public:
    static constexpr int Unmatchable = -1;

    explicit BoxMatching(const Board& board);

    // Whether a box standing on the cell can reach any storage place at all.
    bool isLive(int cell) const { return live_[cell] != 0; }

    // The cheapest assignment's pushes for boxes on these cells, or Unmatchable.
    int lowerBound(const std::uint16_t* boxes, int count);

private:
    int goalCount_ = 0;
    std::vector<std::vector<int>> pushes_; // per storage place, per cell
    std::vector<std::uint8_t> live_;
    // Scratch of the assignment.
    std::vector<int> u_, v_, way_, match_, minimum_;
    std::vector<std::uint8_t> used_;
};

} // namespace kelmo
