// SPDX-License-Identifier: MIT
// The key handler: one press of a direction key walks the man one cell, pushes the box ahead of
// him, or is refused. The move rule works out what changes; this handler performs it with the
// sounds, counters and drawing in the game's order.
#include "ui/tkelmo.h"

// own
#include "core/direction_keys.h"
#include "core/move_rule.h"
#include "core/solution_replay.h"
#include "core/wrapping.h"
#include "display/man_picture.h"

namespace kelmo {

void TKelmo::FormKeyDown(std::uint16_t& key, Qt::KeyboardModifiers) {
    const DirectionKey* direction = directionKeyOf(key);
    if (!direction) return;
    const int oldX = Game.ManX, oldY = Game.ManY;
    const int facingBefore = ManImage;
    ManImage = direction->manSlot;

    CellGrid& grid = Game.MazeGrid;
    const MoveResult move = applyMove(grid, oldX, oldY, direction->dx, direction->dy);
    const char letter = moveLetter(direction->dx, direction->dy, move.pushes > 0);
    if (move.moves()) RememberMove(key, letter, move, facingBefore);
    switch (move.kind) {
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
        // The box is drawn at its new place before the counters change, so a step past the
        // limit still shows where it went.
        const CellChange& boxCell = move.changed[0];
        song2();
        DrawCell(BoxPicture(boxCell.code), boxCell.column, boxCell.row);
        Game.PushDelta = move.pushDelta;
        Game.PushCount = wrappingAdd(Game.PushCount, move.pushes);
        lblCheck->SetCaption(Game.StoredCount);
        if (move.storedDelta != 0) {
            Game.StoredCount += move.storedDelta;
            lblCheck->SetCaption(Game.StoredCount);
        }
        break;
    }
    }

    commitMove(grid, move);
    Game.ManX = move.manX;
    Game.ManY = move.manY;
    Game.StepCount = wrappingAdd(Game.StepCount, 1);
    Edtstep->SetText(Game.StepCount);
    if (Game.StepCount > Game.StepLimit && !Game.Unlimited) {
        GameOver();
        return;
    }
    DrawCell(grid(oldX, oldY) == CellCode::Goal ? Images[GoalImage] : FloorPictureAt(oldX, oldY),
             oldX, oldY);
    DrawCell(ManPicture(*this, ManImage, grid(Game.ManX, Game.ManY)), Game.ManX, Game.ManY);
    if (Game.StoredCount == Game.BoxCount) Complete();
}

} // namespace kelmo
