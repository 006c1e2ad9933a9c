// SPDX-License-Identifier: MIT
// Playing with the mouse while no editor is armed: a click walks the man to a cell or pushes the
// box beside him, a drag pushes a box to where it is let go, a right click takes a move back.
// Every step is a direction key through the key handler, shown one at a time.
#include "ui/tkelmo.h"

// own
#include "core/direction_keys.h"
#include "mouse_play/walk_paths.h"

namespace kelmo {
namespace {

int floorDiv(int value, int divisor) {
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0));
}

} // namespace

BoardCell TKelmo::BoardCellAt(int x, int y) const {
    if (Game.TileWidth <= 0 || Game.TileHeight <= 0) return {CellGrid::Highest + 1, 0};
    return {floorDiv(x - Game.BoardLeft, Game.TileWidth),
            floorDiv(y - Game.BoardTop, Game.TileHeight)};
}

void TKelmo::MousePlayDown(TMouseButton button, int x, int y) {
    EndPlay(PlayChange::PlayerAct); // a click during a walk ends it
    pressedCell_.reset();
    // Taking back has a gate of its own: after a loss it takes back the step that lost.
    if (button == TMouseButton::mbRight)
        UndoClick();
    else if (button == TMouseButton::mbLeft && MayPlayByMouse())
        pressedCell_ = BoardCellAt(x, y);
}

void TKelmo::MousePlayUp(TMouseButton button, int x, int y) {
    if (button != TMouseButton::mbLeft || !pressedCell_) return;
    const BoardCell from = *pressedCell_, to = BoardCellAt(x, y);
    pressedCell_.reset();
    if (!MayPlayByMouse()) return;

    const CellGrid& grid = Game.MazeGrid;
    const BoardCell man{Game.ManX, Game.ManY};
    const std::int32_t pressed = grid.valueOr(from.column, from.row, CellCode::Wall);
    if (holdsBox(pressed) && from == to) {
        // A box beside the man: the key towards it, whatever it then does.
        for (const DirectionKey& key : DirectionKeys)
            if (man.column + key.dx == from.column && man.row + key.dy == from.row) {
                PlayKey(key.code);
                return;
            }
        return;
    }
    const auto keys = holdsBox(pressed) ? pushKeys(grid, man, from, to)
                      : from == to      ? walkKeys(grid, man, to)
                                        : std::nullopt;
    if (keys) StartWalk(*keys);
}

void TKelmo::StartWalk(std::vector<std::uint16_t> keys) {
    const std::size_t count = keys.size();
    // A step that ends the game ends the walk with it.
    Session.walk.Start(count,
                       [this, keys = std::move(keys)](std::size_t index) { PlayKey(keys[index]); });
}

} // namespace kelmo
