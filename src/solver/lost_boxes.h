// SPDX-License-Identifier: MIT
#pragma once
// What the board can tell at a glance, without a search, about a maze in play:
// - dead cells: floor the man can reach from which a lone box can never be pushed onto any
//   storage place (the push search's own table of live cells, pulled back from the places);
// - lost boxes: a box on a dead cell, or one frozen with walls and other boxes so that neither it
//   nor its group can move again while some box of the group is off storage.
// Both hold for good once true: a lost box stays lost whatever else is pushed.

// own
#include "solver/board.h"
#include "solver/deadlocks.h"

// std
#include <cstdint>
#include <vector>

namespace kelmo {

struct GridSpot {
    int column = 0, row = 0;
    friend bool operator==(const GridSpot&, const GridSpot&) = default;
};

class LostBoxes {
public:
    // The walls and storage places of the used area; the man's cell tells which floor is inside.
    // Throws std::invalid_argument as Board::fromPosition does.
    LostBoxes(const CellGrid& grid, int width, int height, int manX, int manY);
    LostBoxes(const LostBoxes&) = delete;
    LostBoxes& operator=(const LostBoxes&) = delete;

    bool isDeadCell(int column, int row) const;
    // The boxes of `grid` (the same maze in a later position) that can never be stored now, in
    // column-then-row order.
    std::vector<GridSpot> lostIn(const CellGrid& grid);
    bool isLost(const CellGrid& grid, int column, int row);

private:
    int cellOf(int column, int row) const;
    bool inside(int column, int row) const;
    void placeBoxes(const CellGrid& grid);

    Board board_;
    Deadlocks deadlocks_;
    std::vector<std::uint8_t> dead_;     // per cell of board_
    std::vector<std::uint8_t> occupied_; // the boxes of the position asked about
};

} // namespace kelmo
