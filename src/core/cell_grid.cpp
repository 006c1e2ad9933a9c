// SPDX-License-Identifier: MIT
#include "core/cell_grid.h"

// std
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kelmo {

std::int32_t& CellGrid::operator()(int column, int row) {
    // A fault of the game, not of its input: stop at once rather than show an error box and go
    // on, in every build.
    if (!contains(column, row)) {
        std::fprintf(stderr, "kelmo: internal fault: cell (%d, %d) lies outside the maze grid\n",
                     column, row);
        std::abort();
    }
    return cells_[index(column, row)];
}

std::int32_t CellGrid::operator()(int column, int row) const {
    return const_cast<CellGrid&>(*this)(column, row);
}

void CellGrid::fill(int width, int height, std::int32_t code) {
    for (int c = 0; c < std::min(width, MaxUsedSize); ++c)
        for (int r = 0; r < std::min(height, MaxUsedSize); ++r)
            cells_[index(c, r)] = code;
}

int CellGrid::count(int width, int height, std::int32_t code) const {
    int found = 0;
    for (int c = 0; c < std::min(width, MaxUsedSize); ++c)
        for (int r = 0; r < std::min(height, MaxUsedSize); ++r)
            found += cells_[index(c, r)] == code;
    return found;
}

std::string CellGrid::dump(int width, int height) const {
    std::string text;
    for (int r = 0; r < std::min(height, MaxUsedSize); ++r) {
        for (int c = 0; c < std::min(width, MaxUsedSize); ++c)
            text += cellCharacter(cells_[index(c, r)]);
        text += '\n';
    }
    return text;
}

} // namespace kelmo
