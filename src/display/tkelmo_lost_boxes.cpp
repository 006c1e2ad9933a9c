// SPDX-License-Identifier: MIT
// The board's warnings that need no search: floor from which a box could never be stored is
// drawn a little darker, and a box that can no longer be stored (on such floor, or frozen with
// walls and other boxes) is marked at once, with a note that the push can be taken back. Both are
// display options; the original look draws and computes none of it.
#include "ui/tkelmo.h"

// own
#include "core/board_geometry.h"
#include "display/warning_looks.h"
#include "options/option_values.h"

// Qt
#include <QLabel>

// std
#include <algorithm>
#include <stdexcept>

namespace kelmo {
namespace {

bool contains(const std::vector<GridSpot>& spots, int column, int row) {
    return std::find(spots.begin(), spots.end(), GridSpot{column, row}) != spots.end();
}

} // namespace

void TKelmo::MakeWarningImages() {
    DeadFloorImage.Assign(deadFloorLook(FloorImage.image()));
    LostBoxImage.Assign(lostBoxLook(Images[BoxImage].image()));
}

void TKelmo::FindDeadFloor() {
    Warnings.reset();
    LostShown.clear();
    if (Showing(DeadFloorShade) || Showing(LostBoxMark) || Showing(SolvabilityLight)) {
        const int width = std::min(Game.GridWidth, CellGrid::MaxUsedSize);
        const int height = std::min(Game.GridHeight, CellGrid::MaxUsedSize);
        for (int c = 0; c < width && !Warnings; ++c)
            for (int r = 0; r < height && !Warnings; ++r)
                if (holdsMan(Game.MazeGrid(c, r))) {
                    try {
                        Warnings.emplace(Game.MazeGrid, width, height, c, r);
                    } catch (const std::invalid_argument&) {
                        // A maze without its man in the open shows no warnings.
                    }
                }
    }
    if (Warnings && Showing(LostBoxMark)) LostShown = Warnings->lostIn(Game.MazeGrid);
    if (LostNote) LostNote->setVisible(!LostShown.empty());
    if (Session.light) Session.light->Update();
}

void TKelmo::ShowLostBoxes() {
    const PlayMode mode = Mode();
    // After a win or a loss the board shows its picture, and a replay is not the player's game.
    if (!Warnings || !Showing(LostBoxMark) ||
        (mode != PlayMode::Playing && mode != PlayMode::Walking))
        return;
    std::vector<GridSpot> lost = Warnings->lostIn(Game.MazeGrid);
    if (lost == LostShown) return;
    // A box that was marked and stands there still is drawn plain again; the rest moved away,
    // and the move drew their cells.
    for (const GridSpot& spot : LostShown)
        if (!contains(lost, spot.column, spot.row) &&
            holdsBox(Game.MazeGrid(spot.column, spot.row)))
            DrawCell(BoxPicture(Game.MazeGrid(spot.column, spot.row)), spot.column, spot.row);
    for (const GridSpot& spot : lost)
        if (!contains(LostShown, spot.column, spot.row))
            DrawCell(LostBoxImage, spot.column, spot.row);
    LostShown = std::move(lost);

    if (!LostNote) {
        LostNote = new QLabel(Client());
        LostNote->setObjectName(QStringLiteral("LostBoxNote"));
        LostNote->setAttribute(Qt::WA_TransparentForMouseEvents);
        LostNote->setFocusPolicy(Qt::NoFocus);
        LostNote->setStyleSheet(QStringLiteral(
            "QLabel { background: rgb(255, 235, 235); color: rgb(150, 0, 0); "
            "border: 1px solid rgb(150, 0, 0); padding: 2px 8px; font-size: 14px; }"));
    }
    LostNote->setText(
        Translated(QT_TRANSLATE_NOOP("Kelmo", "この荷物はもう動かせません — Ctrl+Z で戻せます")));
    LostNote->adjustSize();
    // Just below the maze, where it covers none of it.
    const int below =
        Game.BoardTop + std::min(Game.GridHeight, CellGrid::MaxUsedSize) * Game.TileHeight + 6;
    LostNote->move(Game.BoardLeft,
                   std::min(below, geometry::WindowHeight - LostNote->height() - 4));
    LostNote->setVisible(!LostShown.empty());
    LostNote->raise();
}

const TBitmap& TKelmo::FloorPictureAt(int column, int row) const {
    if (Warnings && Showing(DeadFloorShade) && Warnings->isDeadCell(column, row) &&
        !DeadFloorImage.Empty())
        return DeadFloorImage;
    return FloorImage;
}

const TBitmap* TKelmo::PictureAt(std::int32_t code, int column, int row) const {
    if (code == CellCode::Floor) return &FloorPictureAt(column, row);
    if (holdsBox(code) && contains(LostShown, column, row) && !LostBoxImage.Empty())
        return &LostBoxImage;
    return PictureFor(code);
}

} // namespace kelmo
