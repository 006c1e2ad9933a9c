// SPDX-License-Identifier: MIT
#include "solver/deadlocks.h"

// std
#include <algorithm>

namespace kelmo {

Deadlocks::Deadlocks(const Board& board, std::vector<std::uint8_t> live)
    : board_(board), live_(std::move(live)), asWall_(board.cellCount(), 0) {}

// Axis 0 is across (left and right), axis 1 is down (up and down).
bool Deadlocks::blockedAlong(int cell, int axis, const std::vector<std::uint8_t>& occupied) {
    const int step = board_.steps()[axis == 0 ? 2 : 3];
    const int before = cell - step, after = cell + step;
    const auto solid = [&](int c) { return board_.isWall(c) || asWall_[c]; };
    if (solid(before) || solid(after)) return true;
    if (isDeadSquare(before) && isDeadSquare(after)) return true;
    // A neighbouring box blocks only when it is frozen itself, with this box taken as a wall.
    for (int c : {before, after})
        if (occupied[c] && frozen(c, occupied)) return true;
    return false;
}

// Boxes found frozen under a guess that later fails are dropped from the group again. Large
// clusters of boxes stop the test early, as "not frozen", so that it stays quick and never wrong.
bool Deadlocks::frozen(int cell, const std::vector<std::uint8_t>& occupied) {
    if (++tests_ > MostTests) return false;
    const std::size_t mark = group_.size();
    asWall_[cell] = 1;
    const bool result = blockedAlong(cell, 0, occupied) && blockedAlong(cell, 1, occupied);
    asWall_[cell] = 0;
    if (result)
        group_.push_back(cell);
    else
        group_.resize(mark);
    return result;
}

bool Deadlocks::freezesOffGoal(int cell, const std::vector<std::uint8_t>& occupied) {
    group_.clear();
    tests_ = 0;
    if (!frozen(cell, occupied)) return false;
    return std::any_of(group_.begin(), group_.end(), [&](int c) { return !board_.isGoal(c); });
}

} // namespace kelmo
