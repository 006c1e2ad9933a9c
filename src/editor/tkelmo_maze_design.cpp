// SPDX-License-Identifier: MIT
// Designing a maze with the comfort rules on: the grid in the theme's pictures at 32 pixels a
// cell with the tool named and a legend under it, painting by dragging (the right button erases
// to floor), the tool keys, and taking edits back and making them again, a stroke at a time.
// Under the original look the editor is the documented one (tkelmo_maze_editor.cpp).
#include "ui/tkelmo.h"

// own
#include "core/virtual_keys.h"
#include "editor/board_note.h"
#include "editor/editor_hit.h"
#include "platform/translation.h"

// Qt
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

// std
#include <algorithm>

namespace kelmo {
namespace {

const DesignToolRow* toolRow(int tool) {
    for (const DesignToolRow& row : DesignTools)
        if (row.tool == tool) return &row;
    return nullptr;
}

QString legendText(int tool) {
    const DesignToolRow* chosen = toolRow(tool);
    QString text = Translated(QT_TRANSLATE_NOOP("Kelmo", "道具：%1"))
                       .arg(chosen ? Translated(chosen->name) : QStringLiteral("－"));
    int shown = 0;
    for (const DesignToolRow& row : DesignTools) {
        text += shown++ % 3 == 0 ? QStringLiteral("\n") : QStringLiteral("　");
        QString keys(QChar(row.digit));
        if (row.letter) keys += QStringLiteral(" ") + QChar(row.letter);
        text += keys + QStringLiteral(" ") + Translated(row.name);
    }
    return text + QStringLiteral("\n") +
           Translated(
               QT_TRANSLATE_NOOP("Kelmo", "右ボタン：床に戻す　Ctrl+Z / Ctrl+Y：戻す / やり直す"));
}

} // namespace

bool TKelmo::DesigningMaze() const {
    return ComfortRules() && Game.EditArmed != 0 && Game.EditorKind == 1;
}

EditedMaze TKelmo::EditedNow() const {
    return {Game.MazeGrid, Game.GridWidth, Game.GridHeight};
}

void TKelmo::PutBackEdited(const EditedMaze& maze) {
    Game.MazeGrid = maze.grid;
    Game.GridWidth = maze.width;
    Game.GridHeight = maze.height;
    // The keys go on from the man the grid now holds, as after a full redraw.
    for (int c = 0; c < std::min(Game.GridWidth, CellGrid::MaxUsedSize); ++c)
        for (int r = 0; r < std::min(Game.GridHeight, CellGrid::MaxUsedSize); ++r)
            if (holdsMan(Game.MazeGrid(c, r))) {
                Game.ManX = c;
                Game.ManY = r;
                return;
            }
}

void TKelmo::PaintDesignGrid() {
    Game.EditCellWidth = DesignCell;
    Game.EditCellHeight = DesignCell;
    // The pictures are made again for the theme in use.
    Design.looks.clear();
    Canvas.PenColor = colors::SkyBlue;
    Canvas.BrushColor = colors::SkyBlue;
    Canvas.Rectangle(0, 0, geometry::WindowWidth, geometry::WindowHeight);
    for (int c = 0; c < std::min(Game.GridWidth, CellGrid::MaxUsedSize); ++c)
        for (int r = 0; r < std::min(Game.GridHeight, CellGrid::MaxUsedSize); ++r)
            DrawDesignCell(c, r);
    ShowDesignLegend();
}

void TKelmo::DrawDesignCell(int column, int row) {
    const int left = Game.BoardLeft + column * DesignCell, top = Game.BoardTop + row * DesignCell;
    const TBitmap* picture = PictureFor(Game.MazeGrid(column, row));
    if (!picture || picture->Empty()) {
        // A code the game has no picture for shows as an empty, framed cell.
        Canvas.PenColor = colors::Gray;
        Canvas.BrushColor = colors::SkyBlue;
        Canvas.Rectangle(left, top, left + DesignCell, top + DesignCell);
        return;
    }
    TBitmap& look = Design.looks[picture];
    if (look.Empty())
        look.Assign(picture->image().scaled(DesignCell, DesignCell, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
    Canvas.Draw(left, top, look);
}

void TKelmo::ShowDesignLegend() {
    if (!DesigningMaze()) {
        if (Design.legend) Design.legend->hide();
        return;
    }
    if (!Design.legend) Design.legend = makeBoardNote(Client(), QStringLiteral("DesignLegend"));
    const int below = std::clamp(Game.GridHeight, 0, CellGrid::MaxUsedSize) * DesignCell;
    showBoardNote(*Design.legend, legendText(Game.EditTool), Game.BoardLeft,
                  Game.BoardTop + below + DesignCell / 2);
}

QRect TKelmo::DesignArea() const {
    // The grid and two cells beyond it, where the size tool can reach, and the legend.
    const int width = std::clamp(Game.GridWidth, 0, CellGrid::MaxUsedSize) + 2;
    const int height = std::clamp(Game.GridHeight, 0, CellGrid::MaxUsedSize) + 2;
    QRect area(Game.BoardLeft, Game.BoardTop, width * DesignCell, height * DesignCell);
    if (Design.legend && !Design.legend->isHidden()) area |= Design.legend->geometry();
    return area;
}

void TKelmo::DesignMouseDown(TMouseButton button, int x, int y) {
    const EditorHit hit = editorHit(Game, x, y, DesignCell);
    if (button == TMouseButton::mbLeft && Game.EditTool == SizeTool) {
        // The pressed cell is the first outside the new grid, which keeps at least one cell.
        if (hit.column < 1 || hit.row < 1) return;
        Design.history.Begin(EditedNow());
        Game.GridWidth = std::min(hit.column, CellGrid::MaxUsedSize);
        Game.GridHeight = std::min(hit.row, CellGrid::MaxUsedSize);
        Design.history.End(EditedNow());
        PaintDesignGrid();
        return;
    }
    if (!hit.inside) return;
    Design.history.Begin(EditedNow());
    Design.stroke = EditorDesign::Stroke{button, {hit.column, hit.row}};
    PaintDesignCell(button, hit.column, hit.row);
}

void TKelmo::DesignMouseMove(int x, int y) {
    if (!Design.stroke || !DesigningMaze()) return;
    EditorDesign::Stroke& stroke = *Design.stroke;
    const int tool = stroke.button == TMouseButton::mbLeft ? Game.EditTool : FloorTool;
    if (!paintsAlongDrag(tool)) return;
    const EditorHit hit = editorHit(Game, x, y, DesignCell);
    const DragCell to{hit.column, hit.row};
    if (to == stroke.last) return;
    const int width = std::min(Game.GridWidth, CellGrid::MaxUsedSize);
    const int height = std::min(Game.GridHeight, CellGrid::MaxUsedSize);
    for (const DragCell& cell : cellsAlong(stroke.last, to))
        if (cell.column >= 0 && cell.row >= 0 && cell.column < width && cell.row < height)
            PaintDesignCell(stroke.button, cell.column, cell.row);
    stroke.last = to;
}

void TKelmo::DesignMouseUp() {
    if (!Design.stroke) return;
    Design.stroke.reset();
    Design.history.End(EditedNow());
}

void TKelmo::PaintDesignCell(TMouseButton button, int column, int row) {
    const int tool = button == TMouseButton::mbLeft ? Game.EditTool : FloorTool;
    const std::optional<std::int32_t> code = designedCode(Game.MazeGrid(column, row), tool);
    if (!code || *code == Game.MazeGrid(column, row)) return;
    if (tool == ManTool) {
        // There is one man: placing him takes him from where he stood.
        for (int c = 0; c < std::min(Game.GridWidth, CellGrid::MaxUsedSize); ++c)
            for (int r = 0; r < std::min(Game.GridHeight, CellGrid::MaxUsedSize); ++r)
                if (holdsMan(Game.MazeGrid(c, r))) {
                    Game.MazeGrid(c, r) -= ManWeight;
                    DrawDesignCell(c, r);
                }
        Game.ManX = column;
        Game.ManY = row;
    }
    Game.MazeGrid(column, row) = *code;
    DrawDesignCell(column, row);
}

bool TKelmo::DesignKey(std::uint16_t key, Qt::KeyboardModifiers shift) {
    if (!DesigningMaze() || (shift & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
    // A number box keeps its digits and letters.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return false;
    for (const DesignToolRow& row : DesignTools)
        if (key == static_cast<std::uint16_t>(row.digit) ||
            (row.letter && key == static_cast<std::uint16_t>(row.letter))) {
            Game.EditTool = row.tool;
            ShowDesignLegend();
            return true;
        }
    return false;
}

void TKelmo::DesignUndo() {
    DesignMouseUp();
    if (const auto back = Design.history.Undo(EditedNow())) {
        PutBackEdited(*back);
        PaintDesignGrid();
    }
}

void TKelmo::DesignRedo() {
    DesignMouseUp();
    if (const auto again = Design.history.Redo(EditedNow())) {
        PutBackEdited(*again);
        PaintDesignGrid();
    }
}

} // namespace kelmo
