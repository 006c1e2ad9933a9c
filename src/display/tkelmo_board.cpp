// SPDX-License-Identifier: MIT
// Drawing the board: one picture at a cell, the full redraw with its status fields, and the
// clearing of the board area.
#include "ui/tkelmo.h"

// own
#include "core/board_geometry.h"
#include "display/man_picture.h"
#include "platform/time_of_day.h"

namespace kelmo {

const TBitmap* TKelmo::PictureFor(std::int32_t code) const {
    switch (code) {
    case CellCode::Floor:
        return &FloorImage;
    case CellCode::Wall:
        return &Images[WallImage];
    case CellCode::Box:
    case CellCode::BoxOnGoal:
        return &BoxPicture(code);
    case CellCode::Man:
    case CellCode::ManOnGoal:
        return &ManPicture(*this, ManLeftImage, code);
    case CellCode::Goal:
        return &Images[GoalImage];
    default:
        return nullptr;
    }
}

void TKelmo::DrawCell(const TBitmap& picture, int column, int row) {
    Canvas.Draw(column * Game.TileWidth + Game.BoardLeft, row * Game.TileHeight + Game.BoardTop,
                picture);
}

void TKelmo::Gamen() {
    Edtstep->SetText(Game.StepCount);
    // A different limit runs the step-limit handler here, before any cell is drawn.
    Maxstep->SetText(Game.StepLimit);
    LblMax->SetCaption(Game.MazeCount);
    EdtPT->SetText(TimeToStr());
    Game.PlayActive = true;
    Note->hide(); // a redraw covers the completion, and its message goes with it
    DrawBoard();
    Game.AskFileOnLoad = 0;
}

void TKelmo::DrawBoard() {
    FindDeadFloor();
    const OutsideWalls outside = OutsideArea();
    for (int c = 0; c < std::min(Game.GridWidth, CellGrid::MaxUsedSize); ++c)
        for (int r = 0; r < std::min(Game.GridHeight, CellGrid::MaxUsedSize); ++r) {
            const std::int32_t code = Game.MazeGrid(c, r);
            DrawCode(code, c, r, outside);
            if (holdsMan(code)) {
                Game.ManX = c;
                Game.ManY = r;
            }
        }
}

void TKelmo::cls() {
    Canvas.PenColor = colors::SkyBlue;
    Canvas.BrushColor = colors::SkyBlue;
    Canvas.Rectangle(0, 0, geometry::WindowWidth, geometry::WindowHeight);
    Note->hide(); // the completion's message goes with the board it stood on
    // A win or a loss left its sound on the event channel; the theme's bump comes back.
    oto3(Game.ThemeBumpSound[Game.ThemeNo]);
}

} // namespace kelmo
