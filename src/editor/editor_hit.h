// SPDX-License-Identifier: MIT
#pragma once
// Which editor square a mouse press hits, by integer division of the press position, and whether
// that square lies inside the grid in use.

// own
#include "core/board_geometry.h"
#include "core/game_state.h"

namespace kelmo {

inline constexpr int EditCell = geometry::EditCell;

struct EditorHit {
    int sx, sy;      // the square's top-left pixel on the client area
    int column, row; // the cell under it
    bool inside;
};

// `cell` is the square's size: the documented 16, or the designing grid's.
constexpr EditorHit editorHit(const GameState& g, int x, int y, int cell = EditCell) {
    EditorHit hit{};
    hit.sx = (x / cell) * cell;
    hit.sy = (y / cell) * cell;
    hit.column = x / cell - g.BoardLeft / cell;
    hit.row = y / cell - g.BoardTop / cell;
    hit.inside = hit.sx >= g.BoardLeft && hit.sy >= g.BoardTop &&
                 hit.sx <= g.BoardLeft + (g.GridWidth - 1) * g.EditCellWidth &&
                 hit.sy <= g.BoardTop + (g.GridHeight - 1) * g.EditCellHeight;
    return hit;
}

} // namespace kelmo
