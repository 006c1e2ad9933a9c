// SPDX-License-Identifier: MIT
// The board's display options: a look of its own for a box on a storage place, the man drawn
// over the storage place he stands on, and background instead of floor outside the walls. They
// change only what is drawn, never the grid; the original look turns all of them off.
#include "ui/tkelmo.h"

// own
#include "display/man_on_storage.h"
#include "display/man_picture.h"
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

namespace {

// The man-on-storage looks, one per facing, made when first drawn from the pictures loaded then
// and made again once a theme brings other pictures.
struct ManOnStorage {
    qint64 man = 0, storagePlace = 0, floor = 0;
    TBitmap look;
};
std::array<ManOnStorage, 4> manOnStorageLooks;

} // namespace

const TBitmap& ManPicture(const TKelmo& window, int slot, std::int32_t code) {
    const TBitmap& man = window.Images[slot];
    if (code != CellCode::ManOnGoal || slot < ManLeftImage || slot > ManDownImage ||
        !window.Showing(StoredBoxMark))
        return man;
    const QImage& storagePlace = window.Images[GoalImage].image();
    const QImage& floor = window.FloorImage.image();
    ManOnStorage& made = manOnStorageLooks[static_cast<std::size_t>(slot - ManLeftImage)];
    if (made.look.Empty() || made.man != man.image().cacheKey() ||
        made.storagePlace != storagePlace.cacheKey() || made.floor != floor.cacheKey()) {
        made = {man.image().cacheKey(), storagePlace.cacheKey(), floor.cacheKey(), {}};
        made.look.Assign(manOnStorageLook(man.image(), storagePlace, floor));
    }
    return made.look;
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
