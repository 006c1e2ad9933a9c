// SPDX-License-Identifier: MIT
#pragma once
// A maze as the solver sees it: walls, storage places, boxes and the man on a grid padded by one
// wall cell on every side, so that every neighbour of an open cell is a valid index.

// own
#include "core/cell_grid.h"
#include "core/man_walk.h"

// std
#include <array>
#include <cstdint>
#include <vector>

namespace kelmo {

class Board {
public:
    // The used area of a maze grid. Cells beyond it, and codes the game would not let anything
    // enter, count as walls. Throws std::invalid_argument unless the maze holds exactly one man.
    static Board fromGrid(const CellGrid& grid, int width, int height);

    // A position of a game under way: the man stands on (manX, manY), whatever the grid holds
    // there; men drawn elsewhere in the grid count as their ground. Throws std::invalid_argument
    // when that cell is a wall or a box or lies outside the used area.
    static Board fromPosition(const CellGrid& grid, int width, int height, int manX, int manY);

    int width() const { return width_; }
    int height() const { return height_; }
    int cellCount() const { return static_cast<int>(wall_.size()); }

    bool isWall(int cell) const { return wall_[cell] != 0; }
    bool isGoal(int cell) const { return goal_[cell] != 0; }
    const std::vector<int>& boxes() const { return boxes_; } // in ascending cell order
    int man() const { return man_; }

    // Cell offsets for left, up, right and down, the order of the move letters "lurd".
    std::array<int, 4> steps() const { return {-1, -stride_, 1, stride_}; }

    // Column and row in the maze of a cell.
    int column(int cell) const { return cell % stride_ - 1; }
    int row(int cell) const { return cell / stride_ - 1; }

private:
    static Board ground(const CellGrid& grid, int width, int height, int& men);

    int width_ = 0, height_ = 0, stride_ = 0;
    std::vector<std::uint8_t> wall_, goal_;
    std::vector<int> boxes_;
    int man_ = 0;
};

// The man's walk from `man` around the walls and the boxes on `occupied` cells; returns the
// lowest cell he reaches, which names his walking area.
inline int walkAround(ManWalk& walk, const Board& board, const std::vector<std::uint8_t>& occupied,
                      int man) {
    return walk.from(man, board.steps(),
                     [&](int cell) { return !board.isWall(cell) && !occupied[cell]; });
}

} // namespace kelmo
