// SPDX-License-Identifier: MIT
// The maze editor's grid of 16 × 16 squares over the board, and the mouse presses that edit it.
#include "ui/tkelmo.h"

// own
#include "editor/edit_tools.h"
#include "editor/editor_colours.h"
#include "editor/editor_hit.h"

// std
#include <algorithm>
#include <optional>

namespace kelmo {

void TKelmo::Waku() {
    PanelEdit->show();
    PanelEdit->SetCaption(QT_TRANSLATE_NOOP("Kelmo", "編集番号　"), QString::number(Game.MazeNo));
    if (Game.EditorKind != 1) return;
    if (ComfortRules()) return PaintDesignGrid();
    PaintEditGrid(Game.MazeGrid, mazeCellColour);
}

// Both editing grids: squares outlined in gray, column by column, each filled with its code's
// colour or, for a code without one, the fill colour of the square before it.
void TKelmo::PaintEditGrid(const CellGrid& grid, std::optional<Rgb> (*colourOf)(std::int32_t)) {
    Game.EditCellWidth = EditCell;
    Game.EditCellHeight = EditCell;
    Canvas.PenColor = colors::Gray;
    Canvas.BrushColor = colors::Green;
    for (int c = 0; c < std::min(Game.GridWidth, CellGrid::MaxUsedSize); ++c)
        for (int r = 0; r < std::min(Game.GridHeight, CellGrid::MaxUsedSize); ++r) {
            Game.CellLeft = Game.BoardLeft + c * Game.EditCellWidth;
            Game.CellTop = Game.BoardTop + r * Game.EditCellHeight;
            if (const auto colour = colourOf(grid(c, r))) Canvas.BrushColor = qcolor(*colour);
            Canvas.Rectangle(Game.CellLeft, Game.CellTop, Game.CellLeft + Game.EditCellWidth,
                             Game.CellTop + Game.EditCellHeight);
        }
}

void TKelmo::FormMouseDown(TMouseButton button, Qt::KeyboardModifiers, int x, int y) {
    if (Game.EditArmed == 0) return;
    if (Game.EditorKind == 1)
        MazeMouseDown(button, x, y);
    else if (Game.EditorKind == 2)
        CharMouseDown(button, x, y);
}

void TKelmo::MazeMouseDown(TMouseButton button, int x, int y) {
    if (ComfortRules()) return DesignMouseDown(button, x, y);
    const EditorHit hit = editorHit(Game, x, y);
    if (!hit.inside && Game.EditTool != SizeTool) return;
    // Presses beyond the grid's storage change no cell; the size stops at what it can hold.
    const bool stored = CellGrid::contains(hit.column, hit.row);
    if (button != TMouseButton::mbLeft) {
        if (stored) Game.MazeGrid(hit.column, hit.row) = CellCode::Floor;
        Canvas.BrushColor = colors::Navy;
    } else if (const auto code = toolCode(Game.EditTool)) {
        if (stored) Game.MazeGrid(hit.column, hit.row) = *code;
        Canvas.BrushColor = qcolor(*mazeCellColour(*code));
    } else if (Game.EditTool == SizeTool) {
        Game.GridWidth = std::min(hit.column, CellGrid::MaxUsedSize);
        Game.GridHeight = std::min(hit.row, CellGrid::MaxUsedSize);
        Canvas.BrushColor = colors::Red;
    }
    // With no tool the square takes the fill colour last used.
    Canvas.Rectangle(hit.sx, hit.sy, hit.sx + EditCell, hit.sy + EditCell);
    if (Game.EditTool == SizeTool) {
        cls();
        Waku();
    }
}

} // namespace kelmo
