// SPDX-License-Identifier: MIT
// The key handler: one press of a direction key walks the man one cell, pushes the box ahead of
// him, or is refused. Sounds, grid changes, counters and drawing happen in the game's order.
#include "ui/tkelmo.h"

// own
#include "core/direction_keys.h"
#include "core/move_rule.h"
#include "core/wrapping.h"
#include "files/number_text.h"

namespace kelmo {

// Looks the key up and has decideMove judge the move while the grid is still untouched, then
// carries it out on the shared game record: the box first, then the man, the counters and the
// pictures. A key outside the table, a missing man or a bump leaves the grid and the counters as
// they were.
void TKelmo::FormKeyDown(std::uint16_t& key, Qt::KeyboardModifiers) {
    const DirectionKey* direction = directionKeyOf(key);
    if (!direction) return;
    const int dx = direction->dx, dy = direction->dy;
    const int oldX = Game.ManX, oldY = Game.ManY;
    // Set before the verdict, so even a refused move changes the picture the man is next drawn
    // with.
    ManImage = direction->manSlot;

    CellGrid& grid = Game.MazeGrid;
    switch (decideMove(grid, oldX, oldY, dx, dy)) {
    case MoveKind::NoMan:
        return;
    case MoveKind::Bump:
        song3();
        return;
    case MoveKind::Step:
        song1();
        break;
    case MoveKind::SilentStep:
        break;
    case MoveKind::Push: {
        const int targetX = oldX + dx, targetY = oldY + dy;
        const int beyondX = oldX + 2 * dx, beyondY = oldY + 2 * dy;
        const std::int32_t beyondBefore = grid(beyondX, beyondY);
        song2();
        DrawCell(Images[BoxImage], beyondX, beyondY);
        grid(targetX, targetY) -= BoxWeight;
        grid(beyondX, beyondY) += BoxWeight;
        // Taken before the man's weight lands on the target cell. Floor to storage gives 8 - 0 = 8
        // and storage to floor 2 - 6 = -4; the other two pushes give 2 and leave the count alone.
        Game.PushDelta = grid(beyondX, beyondY) - grid(targetX, targetY);
        lblCheck->SetCaption(QString::fromStdString(IntToStr(Game.StoredCount)));
        if (beyondBefore == CellCode::Goal && Game.PushDelta > 2) {
            ++Game.StoredCount;
            lblCheck->SetCaption(QString::fromStdString(IntToStr(Game.StoredCount)));
        } else if (beyondBefore == CellCode::Floor && Game.PushDelta < 0) {
            --Game.StoredCount;
            lblCheck->SetCaption(QString::fromStdString(IntToStr(Game.StoredCount)));
        }
        break;
    }
    }

    Game.ManX = oldX + dx;
    Game.ManY = oldY + dy;
    grid(Game.ManX, Game.ManY) += ManWeight;
    grid(oldX, oldY) -= ManWeight;
    Game.StepCount = wrappingAdd(Game.StepCount, 1);
    Edtstep->SetText(QString::fromStdString(IntToStr(Game.StepCount)));
    // With a limit of 100, step 101 ends the game here, before the completion test, even if it
    // stored the last box.
    if (Game.StepCount > Game.StepLimit && !Game.Unlimited) {
        GameOver();
        return;
    }
    DrawCell(grid(oldX, oldY) == CellCode::Goal ? Images[GoalImage] : FloorImage, oldX, oldY);
    DrawCell(Images[ManImage], Game.ManX, Game.ManY);
    if (Game.StoredCount == Game.BoxCount) Complete();
}

} // namespace kelmo
