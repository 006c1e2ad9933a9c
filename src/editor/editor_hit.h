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

constexpr EditorHit editorHit(const GameState& g, int x, int y) {
    EditorHit hit{};
    hit.sx = (x / EditCell) * EditCell;
    hit.sy = (y / EditCell) * EditCell;
    hit.column = x / EditCell - g.BoardLeft / EditCell;
    hit.row = y / EditCell - g.BoardTop / EditCell;
    hit.inside = hit.sx >= g.BoardLeft && hit.sy >= g.BoardTop &&
                 hit.sx <= g.BoardLeft + (g.GridWidth - 1) * g.EditCellWidth &&
                 hit.sy <= g.BoardTop + (g.GridHeight - 1) * g.EditCellHeight;
    return hit;
}

} // namespace kelmo
