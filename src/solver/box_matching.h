// SPDX-License-Identifier: MIT
#pragma once
// A lower bound on the pushes still needed: every box goes to its own storage place, so the
// cheapest assignment of boxes to places (by pushes with no other box in the way) cannot be
// beaten. No assignment at all means some box can never be stored.

// own
#include "solver/board.h"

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

    // The same for a position and then for each of its pushes: prepare() solves the position and
    // keeps its assignment, boundAfterMove() answers for box `index` moved to `cell` by redoing
    // only that box's row, far cheaper than lowerBound() when there are many boxes.
    int prepare(const std::uint16_t* boxes, int count);
    int boundAfterMove(int index, int cell);

private:
    void addRow(int row);
    int total() const;

    int goalCount_ = 0;
    int rows_ = 0;
    const std::uint16_t* boxes_ = nullptr; // rows of the table being solved
    std::vector<std::uint16_t> moved_;     // the prepared boxes with one moved
    std::vector<int> preparedU_, preparedV_, preparedMatch_;
    std::vector<std::vector<int>> pushes_; // per storage place, per cell
    std::vector<std::uint8_t> live_;
    // Scratch of the assignment.
    std::vector<int> u_, v_, way_, match_, minimum_;
    std::vector<std::uint8_t> used_;
};

} // namespace kelmo
