// SPDX-License-Identifier: MIT
#include "board.h"

// std
#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelmo {

// Turns the game's grid into flat arrays of walls and goals, the list of box cells and the man's
// cell. A border of wall surrounds the maze, so a search can step from any open cell without
// checking the edges. Codes that are not floor, goal, box or man stay wall, and a maze without
// exactly one man throws.
Board Board::fromGrid(const CellGrid& grid, int width, int height) {
    Board b;
    b.width_ = std::max(width, 0);
    b.height_ = std::max(height, 0);
    b.stride_ = b.width_ + 2;
    const int cells = b.stride_ * (b.height_ + 2);
    b.wall_.assign(cells, 1);
    b.goal_.assign(cells, 0);
    int men = 0;
    for (int x = 0; x < b.width_; ++x)
        for (int y = 0; y < b.height_; ++y) {
            // Shifted by one for the border: in a maze 3 wide the stride is 5, and (0, 0) becomes
            // cell 6.
            const int cell = (y + 1) * b.stride_ + (x + 1);
            const std::int32_t code = grid.valueOr(x, y, CellCode::Wall);
            const bool ground = code == CellCode::Floor || code == CellCode::Goal ||
                                holdsBox(code) || holdsMan(code);
            if (!ground) continue;
            b.wall_[cell] = 0;
            b.goal_[cell] = code == CellCode::Goal || code == CellCode::BoxOnGoal ||
                            code == CellCode::ManOnGoal;
            if (holdsBox(code)) b.boxes_.push_back(cell);
            if (holdsMan(code)) {
                b.man_ = cell;
                ++men;
            }
        }
    if (men != 1)
        throw std::invalid_argument("the maze holds " + std::to_string(men) +
                                    " men; it needs exactly one");
    // The loop above goes column by column, but cell numbers grow row by row, so the boxes were
    // not gathered in ascending order.
    std::sort(b.boxes_.begin(), b.boxes_.end());
    return b;
}

} // namespace kelmo
