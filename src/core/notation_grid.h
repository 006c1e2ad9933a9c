// SPDX-License-Identifier: MIT
#pragma once
// A maze written in the plain-text level notation, read into the game's grid: for fixtures,
// benchmarks and anything else that writes its mazes as rows of text.

// own
#include "core/cell_grid.h"

// std
#include <string>
#include <vector>

namespace kelmo {

// One string per row from column 0, row 0; cells the rows leave out stay floor. Throws
// std::invalid_argument naming the first character outside the notation, or a cell beyond the
// largest maze.
CellGrid gridFromNotation(const std::vector<std::string>& rows);

} // namespace kelmo
