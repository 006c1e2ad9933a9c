// SPDX-License-Identifier: MIT
#include "editor/design_paint.h"

// std
#include <cstdlib>

namespace kelmo {

std::vector<DragCell> cellsAlong(DragCell from, DragCell to) {
    // One column or one row at a time, whichever keeps nearer the straight line: step across
    // when the next column's middle comes before the next row's middle along the line.
    const int dx = std::abs(to.column - from.column), dy = std::abs(to.row - from.row);
    const int sx = to.column > from.column ? 1 : -1, sy = to.row > from.row ? 1 : -1;
    std::vector<DragCell> cells{from};
    DragCell at = from;
    for (int ix = 0, iy = 0; ix < dx || iy < dy;) {
        if ((1 + 2 * ix) * dy < (1 + 2 * iy) * dx) {
            ++ix;
            at.column += sx;
        } else {
            ++iy;
            at.row += sy;
        }
        cells.push_back(at);
    }
    return cells;
}

} // namespace kelmo
