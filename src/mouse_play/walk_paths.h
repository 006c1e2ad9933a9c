// SPDX-License-Identifier: MIT
#pragma once
// Where a click or a drag on the board takes the man: the direction keys of a shortest walk to a
// cell, or of a push of one box to a cell with the fewest pushes. Playing the keys one by one
// through the key handler gives exactly what the player would get by pressing them.

// own
#include "core/cell_grid.h"

// std
#include <cstdint>
#include <optional>
#include <vector>

namespace kelmo {

struct BoardCell {
    int column = 0, row = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// The keys of a shortest walk over floor and storage places from the man's cell to `to`; empty
// when he already stands there; none when he cannot reach it without pushing a box.
std::optional<std::vector<std::uint16_t>> walkKeys(const CellGrid& grid, BoardCell man,
                                                   BoardCell to);

// The keys that bring the box at `box` to `to` with the fewest pushes, walking between pushes
// along shortest walks; none when no such series of pushes exists. Other boxes stay where they
// are.
std::optional<std::vector<std::uint16_t>> pushKeys(const CellGrid& grid, BoardCell man,
                                                   BoardCell box, BoardCell to);

} // namespace kelmo
