// SPDX-License-Identifier: MIT
#include "solver/box_matching.h"

// std
#include <algorithm>
#include <deque>
#include <limits>

namespace kelmo {
namespace {

constexpr int Far = 1 << 20; // a place the box cannot reach

// Pulls a box backwards from one storage place: a box at `cell` came from `cell + d` when the man
// stood at `cell + 2d` to push it, so both cells must be open.
std::vector<int> pushesTo(const Board& board, int goal) {
    std::vector<int> distance(board.cellCount(), Far);
    std::deque<int> queue{goal};
    distance[goal] = 0;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        for (int step : board.steps()) {
            const int from = cell + step;
            if (board.isWall(from) || board.isWall(from + step) || distance[from] != Far) continue;
            distance[from] = distance[cell] + 1;
            queue.push_back(from);
        }
    }
    return distance;
}

} // namespace

BoxMatching::BoxMatching(const Board& board) : live_(board.cellCount(), 0) {
    for (int cell = 0; cell < board.cellCount(); ++cell)
        if (board.isGoal(cell)) pushes_.push_back(pushesTo(board, cell));
    goalCount_ = static_cast<int>(pushes_.size());
    for (const auto& distance : pushes_)
        for (int cell = 0; cell < board.cellCount(); ++cell)
            if (distance[cell] < Far) live_[cell] = 1;
}

// The Hungarian method on a boxes × places table, rows 1 .. n, columns 1 .. m, n <= m.
int BoxMatching::lowerBound(const std::uint16_t* boxes, int count) {
    if (count == 0) return 0;
    if (count > goalCount_) return Unmatchable;
    boxes_ = boxes;
    rows_ = count;
    u_.assign(count + 1, 0);
    v_.assign(goalCount_ + 1, 0);
    match_.assign(goalCount_ + 1, 0);
    way_.assign(goalCount_ + 1, 0);
    for (int i = 1; i <= count; ++i)
        addRow(i);
    return total();
}

int BoxMatching::prepare(const std::uint16_t* boxes, int count) {
    const int bound = lowerBound(boxes, count);
    moved_.assign(boxes, boxes + count);
    preparedU_ = u_;
    preparedV_ = v_;
    preparedMatch_ = match_;
    return bound;
}

// With as many places as boxes, every column stays matched, so freeing the moved box's column
// and finding one cheapest augmenting path for its row gives the new optimum. With spare places
// a freed column's potential could mislead that path, so the table is solved again.
int BoxMatching::boundAfterMove(int index, int cell) {
    const int count = static_cast<int>(moved_.size());
    const std::uint16_t before = moved_[index];
    moved_[index] = static_cast<std::uint16_t>(cell);
    int bound = 0;
    if (count < goalCount_) {
        bound = lowerBound(moved_.data(), count);
    } else {
        boxes_ = moved_.data();
        rows_ = count;
        u_ = preparedU_;
        v_ = preparedV_;
        match_ = preparedMatch_;
        way_.assign(goalCount_ + 1, 0);
        const int row = index + 1;
        for (int j = 1; j <= goalCount_; ++j)
            if (match_[j] == row) match_[j] = 0;
        u_[row] = 0; // feasible again: every cost is at least 0 and every v at most 0
        addRow(row);
        bound = total();
    }
    moved_[index] = before;
    return bound;
}

// One phase: the cheapest augmenting path from `row` to a free column, potentials kept feasible.
void BoxMatching::addRow(int row) {
    const int m = goalCount_;
    const int infinity = std::numeric_limits<int>::max() / 2;
    match_[0] = row;
    int j0 = 0;
    minimum_.assign(m + 1, infinity);
    used_.assign(m + 1, 0);
    do {
        used_[j0] = 1;
        const int i0 = match_[j0];
        int delta = infinity, j1 = 0;
        for (int j = 1; j <= m; ++j) {
            if (used_[j]) continue;
            const int cost = pushes_[j - 1][boxes_[i0 - 1]] - u_[i0] - v_[j];
            if (cost < minimum_[j]) minimum_[j] = cost, way_[j] = j0;
            if (minimum_[j] < delta) delta = minimum_[j], j1 = j;
        }
        for (int j = 0; j <= m; ++j)
            if (used_[j])
                u_[match_[j]] += delta, v_[j] -= delta;
            else
                minimum_[j] -= delta;
        j0 = j1;
    } while (match_[j0] != 0);
    do {
        const int j1 = way_[j0];
        match_[j0] = match_[j1];
        j0 = j1;
    } while (j0 != 0);
}

int BoxMatching::total() const {
    int sum = 0;
    for (int j = 1; j <= goalCount_; ++j)
        if (match_[j] != 0) sum += pushes_[j - 1][boxes_[match_[j] - 1]];
    return sum >= Far ? Unmatchable : sum;
}

} // namespace kelmo
