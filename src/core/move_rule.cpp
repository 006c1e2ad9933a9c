// SPDX-License-Identifier: MIT
#include "core/move_rule.h"

namespace kelmo {

MoveKind decideMove(const CellGrid& grid, int manX, int manY, int dx, int dy) {
    if (!holdsMan(grid.valueOr(manX, manY, CellCode::Wall))) return MoveKind::NoMan;
    const std::int32_t target = grid.valueOr(manX + dx, manY + dy, CellCode::Wall);
    if (target == CellCode::Floor) return MoveKind::Step;
    if (target == CellCode::Goal) return MoveKind::SilentStep;
    // A second man or a code no maze should hold stops the man like a wall, so that moves keep
    // every cell within the known codes.
    if (!holdsBox(target)) return MoveKind::Bump;
    const std::int32_t beyond = grid.valueOr(manX + 2 * dx, manY + 2 * dy, CellCode::Wall);
    return isOpenGround(beyond) ? MoveKind::Push : MoveKind::Bump;
}

MoveResult applyMove(const CellGrid& grid, int manX, int manY, int dx, int dy) {
    MoveResult move;
    move.kind = decideMove(grid, manX, manY, dx, dy);
    move.manX = manX;
    move.manY = manY;
    if (move.kind == MoveKind::NoMan || move.kind == MoveKind::Bump) return move;

    // decideMove has checked that every cell read below lies inside the storage.
    const int targetX = manX + dx, targetY = manY + dy;
    std::int32_t target = grid(targetX, targetY);
    if (move.kind == MoveKind::Push) {
        const int beyondX = targetX + dx, beyondY = targetY + dy;
        const std::int32_t beyond = grid(beyondX, beyondY) + BoxWeight;
        target -= BoxWeight;
        move.changed[move.changedCount++] = {beyondX, beyondY, beyond};
        move.pushes = 1;
        move.pushDelta = beyond - target;
        move.storedDelta = (beyond == CellCode::BoxOnGoal) - (target == CellCode::Goal);
    }
    move.changed[move.changedCount++] = {targetX, targetY, target + ManWeight};
    move.changed[move.changedCount++] = {manX, manY, grid(manX, manY) - ManWeight};
    move.manX = targetX;
    move.manY = targetY;
    return move;
}

void commitMove(CellGrid& grid, const MoveResult& move) {
    for (int i = 0; i < move.changedCount; ++i)
        grid(move.changed[i].column, move.changed[i].row) = move.changed[i].code;
}

} // namespace kelmo
