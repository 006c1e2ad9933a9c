// SPDX-License-Identifier: MIT
#include "solver/lost_boxes.h"

// own
#include "core/man_walk.h"
#include "solver/box_matching.h"

namespace kelmo {
namespace {

std::vector<std::uint8_t> liveCells(const Board& board) {
    const BoxMatching matching(board);
    std::vector<std::uint8_t> live(board.cellCount(), 0);
    for (int c = 0; c < board.cellCount(); ++c)
        live[c] = matching.isLive(c);
    return live;
}

// Dead floor outside the walls or in a closed-off pocket is never where a box goes, so only the
// man's side of the walls is marked, boxes aside.
std::vector<std::uint8_t> deadCellsOf(const Board& board, const Deadlocks& deadlocks) {
    ManWalk walk(board.cellCount());
    walk.from(board.man(), board.steps(), [&](int cell) { return !board.isWall(cell); });
    std::vector<std::uint8_t> dead(board.cellCount(), 0);
    for (int cell : walk.reached())
        dead[cell] = deadlocks.isDeadSquare(cell);
    return dead;
}

} // namespace

LostBoxes::LostBoxes(const CellGrid& grid, int width, int height, int manX, int manY)
    : board_(Board::fromPosition(grid, width, height, manX, manY)),
      deadlocks_(board_, liveCells(board_)), dead_(deadCellsOf(board_, deadlocks_)),
      occupied_(board_.cellCount(), 0) {}

bool LostBoxes::inside(int column, int row) const {
    return column >= 0 && row >= 0 && column < board_.width() && row < board_.height();
}

int LostBoxes::cellOf(int column, int row) const {
    const int stride = board_.steps()[3];
    return (row + 1) * stride + column + 1;
}

bool LostBoxes::isDeadCell(int column, int row) const {
    return inside(column, row) && dead_[cellOf(column, row)];
}

void LostBoxes::placeBoxes(const CellGrid& grid) {
    for (int column = 0; column < board_.width(); ++column)
        for (int row = 0; row < board_.height(); ++row) {
            const int cell = cellOf(column, row);
            // A box the board holds as a wall (in a wall's place) is not one the game can move.
            occupied_[cell] = holdsBox(grid(column, row)) && !board_.isWall(cell);
        }
}

bool LostBoxes::isLost(const CellGrid& grid, int column, int row) {
    if (!inside(column, row) || !holdsBox(grid(column, row))) return false;
    placeBoxes(grid);
    const int cell = cellOf(column, row);
    if (!occupied_[cell]) return false;
    return deadlocks_.isDeadSquare(cell) || deadlocks_.freezesOffGoal(cell, occupied_);
}

std::vector<GridSpot> LostBoxes::lostIn(const CellGrid& grid) {
    placeBoxes(grid);
    std::vector<GridSpot> lost;
    for (int column = 0; column < board_.width(); ++column)
        for (int row = 0; row < board_.height(); ++row) {
            const int cell = cellOf(column, row);
            if (occupied_[cell] &&
                (deadlocks_.isDeadSquare(cell) || deadlocks_.freezesOffGoal(cell, occupied_)))
                lost.push_back({column, row});
        }
    return lost;
}

} // namespace kelmo
