// SPDX-License-Identifier: MIT
// The character tool: a second grid of colour codes drawn over the board, and the menu commands
// that switch the editors' mouse handling. Drawing the grid hands the mouse back at once, so its
// painting branch stays out of reach.
#include "ui/tkelmo.h"

// own
#include "editor/edit_tools.h"
#include "editor/editor_colours.h"
#include "editor/editor_hit.h"

// std
#include <algorithm>

namespace kelmo {

void TKelmo::CharMouseDown(TMouseButton button, int x, int y) {
    const EditorHit hit = editorHit(Game, x, y);
    if (!hit.inside && Game.EditTool != SizeTool) return;
    const bool stored = CellGrid::contains(hit.column, hit.row);
    if (button != TMouseButton::mbLeft) {
        if (stored) Game.CharGrid(hit.column, hit.row) = 0;
        Canvas.BrushColor = colors::Navy;
    } else if (const auto colour = charPaintColour(Game.CharPaintCode)) {
        if (stored) Game.CharGrid(hit.column, hit.row) = Game.CharPaintCode;
        Canvas.BrushColor = qcolor(*colour);
    }
    Canvas.Rectangle(hit.sx, hit.sy, hit.sx + EditCell, hit.sy + EditCell);
    if (Game.CharToolState == 4) {
        cls();
        Cwaku();
    }
}

void TKelmo::Cwaku() {
    if (Game.EditorKind != 2) return;
    PaintEditGrid(Game.CharGrid, charCellColour);
    Game.EditorKind = 0;
}

void TKelmo::createClick() {
    EndPlay(PlayChange::EditorOpen);
    Game.CharToolState = 1;
    Game.EditArmed = 1;
    Game.EditorKind = 2;
    Cwaku();
}

void TKelmo::namesaveClick() {
    if (Game.EditorKind != 1) return;
    Game.CharToolState = 2;
    Game.EditArmed = 0;
    Game.EditorKind = 0;
}

void TKelmo::ccanselClick() {
    Game.CharToolState = 4;
    Game.EditArmed = 0;
    Game.EditorKind = 0;
}

void TKelmo::N1Click() {
    EndPlay(PlayChange::EditorOpen);
    Game.CharToolState = 5;
    Game.EditorKind = 1;
    Game.EditArmed = 1;
}

} // namespace kelmo
