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

} // namespace kelmo
