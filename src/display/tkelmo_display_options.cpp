// SPDX-License-Identifier: MIT
// The board's display options: a look of its own for a box on a storage place, and background
// instead of floor outside the walls. They change only what is drawn, never the grid; the
// original look turns all of them off.
#include "ui/tkelmo.h"

// own
#include "display/stored_box.h"
#include "options/option_values.h"

namespace kelmo {

bool TKelmo::Showing(const Option<bool>& displayOption) const {
    return !Options.Get(OriginalLook) && Options.Get(displayOption);
}

const TBitmap& TKelmo::BoxPicture(std::int32_t code) const {
    if (code == CellCode::BoxOnGoal && !StoredBoxImage.Empty() && Showing(StoredBoxMark))
        return StoredBoxImage;
    return Images[BoxImage];
}

void TKelmo::MakeStoredBoxImage() {
    StoredBoxImage.Assign(storedBoxLook(Images[BoxImage].image(), Images[GoalImage].image()));
}

OutsideWalls TKelmo::OutsideArea() const {
    if (!Showing(EmptyOutsideWalls)) return {};
    return OutsideWalls(Game.MazeGrid, Game.GridWidth, Game.GridHeight);
}

void TKelmo::DrawCode(std::int32_t code, int column, int row, const OutsideWalls& outside) {
    if (outside(column, row)) {
        const QColor pen = Canvas.PenColor, brush = Canvas.BrushColor;
        Canvas.PenColor = Canvas.BrushColor = Color();
        const int x = column * Game.TileWidth + Game.BoardLeft;
        const int y = row * Game.TileHeight + Game.BoardTop;
        Canvas.Rectangle(x, y, x + Game.TileWidth, y + Game.TileHeight);
        Canvas.PenColor = pen;
        Canvas.BrushColor = brush;
        return;
    }
    if (const TBitmap* picture = PictureAt(code, column, row)) DrawCell(*picture, column, row);
}

void TKelmo::DisplayOptionsChanged() {
    ApplyBoardFill();
    // Only a board in play is redrawn: an editor's grid or a win or loss picture stays.
    if (!Game.PlayActive || Game.EditArmed != 0 || Game.FirstTickDone == 0) return;
    FindDeadFloor();
    const OutsideWalls outside = OutsideArea();
    for (int c = 0; c < std::min(Game.GridWidth, CellGrid::MaxUsedSize); ++c)
        for (int r = 0; r < std::min(Game.GridHeight, CellGrid::MaxUsedSize); ++r)
            DrawCode(Game.MazeGrid(c, r), c, r, outside);
}

} // namespace kelmo
