// SPDX-License-Identifier: MIT
#include "solver/board.h"

// std
#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelmo {

// Turns the used area of a maze grid into the solver's padded, one-dimensional board. Both
// factories share this scan, which marks walls and storage places, gathers the boxes and counts
// the men; fromGrid then insists on one man, while fromPosition ignores the count and places him
// itself.
Board Board::ground(const CellGrid& grid, int width, int height, int& men) {
    Board b;
    b.width_ = std::clamp(width, 0, CellGrid::MaxUsedSize);
    b.height_ = std::clamp(height, 0, CellGrid::MaxUsedSize);
    b.stride_ = b.width_ + 2;
    const int cells = b.stride_ * (b.height_ + 2);
    // Everything starts as wall, so the border and unknown codes stay closed.
    b.wall_.assign(cells, 1);
    b.goal_.assign(cells, 0);
    men = 0;
    for (int x = 0; x < b.width_; ++x)
        for (int y = 0; y < b.height_; ++y) {
            // With width 5 the stride is 7, so (2, 1) becomes cell 2 * 7 + 3 = 17.
            const int cell = (y + 1) * b.stride_ + (x + 1);
            const std::int32_t code = grid.valueOr(x, y, CellCode::Wall);
            const bool ground = code == CellCode::Floor || code == CellCode::Goal ||
                                holdsBox(code) || holdsMan(code);
            if (!ground) continue;
            b.wall_[cell] = 0;
            b.goal_[cell] = onStoragePlace(code);
            if (holdsBox(code)) b.boxes_.push_back(cell);
            if (holdsMan(code)) {
                b.man_ = cell;
                ++men;
            }
        }
    // The scan runs column by column, so boxes arrive unsorted; fromPosition's binary search needs
    // them ascending.
    std::sort(b.boxes_.begin(), b.boxes_.end());
    return b;
}

Board Board::fromGrid(const CellGrid& grid, int width, int height) {
    int men = 0;
    Board b = ground(grid, width, height, men);
    if (men != 1)
        throw std::invalid_argument("the maze holds " + std::to_string(men) +
                                    " men; it needs exactly one");
    return b;
}

Board Board::fromPosition(const CellGrid& grid, int width, int height, int manX, int manY) {
    int men = 0;
    Board b = ground(grid, width, height, men);
    const int cell = (manY + 1) * b.stride_ + (manX + 1);
    // Range tests come first because an outside column can alias another cell: at width 5, (7, 0)
    // gives 15, which is (0, 1).
    if (manX < 0 || manY < 0 || manX >= b.width_ || manY >= b.height_ || b.isWall(cell) ||
        std::binary_search(b.boxes_.begin(), b.boxes_.end(), cell))
        throw std::invalid_argument("the man's place (" + std::to_string(manX) + ", " +
                                    std::to_string(manY) + ") is not open floor of the maze");
    b.man_ = cell;
    return b;
}

} // namespace kelmo
