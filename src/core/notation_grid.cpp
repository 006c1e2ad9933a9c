// SPDX-License-Identifier: MIT
#include "core/notation_grid.h"

// std
#include <stdexcept>

namespace kelmo {

// Turns text rows into a grid, the row's index giving the grid row and the character's index the
// column. Rows may differ in length, and cells without a character stay floor.
CellGrid gridFromNotation(const std::vector<std::string>& rows) {
    const auto at = [](std::size_t column, std::size_t row) {
        return " at column " + std::to_string(column) + ", row " + std::to_string(row);
    };
    CellGrid grid;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Tested before the write, because the grid stops the whole program for a cell outside
            // its storage.
            if (r >= CellGrid::MaxUsedSize || c >= CellGrid::MaxUsedSize)
                throw std::invalid_argument("a maze cell beyond the largest maze" + at(c, r));
            const auto code = cellCodeOf(rows[r][c]);
            if (!code)
                throw std::invalid_argument("'" + std::string(1, rows[r][c]) +
                                            "' is no maze character" + at(c, r));
            grid(static_cast<int>(c), static_cast<int>(r)) = *code;
        }
    return grid;
}

} // namespace kelmo
