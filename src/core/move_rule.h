// SPDX-License-Identifier: MIT
#pragma once
// What a direction key does to the maze, decided and worked out before anything changes, so that
// the key handler, undo, mouse play and hints share one rule.

// own
#include "core/cell_grid.h"

// std
#include <array>
#include <cstdint>

namespace kelmo {

enum class MoveKind {
    NoMan,      // the man's recorded cell does not hold him: nothing moves, nothing sounds
    Step,       // onto floor, with the step sound
    SilentStep, // onto an empty storage place, without a sound
    Bump,       // into a wall, a box that cannot move, or anything else in the way
    Push,       // the box ahead moves one cell, then the man follows
};

// Cells beyond the grid's storage count as walls, so no move reaches past it.
MoveKind decideMove(const CellGrid& grid, int manX, int manY, int dx, int dy);

struct CellChange {
    int column = 0, row = 0;
    std::int32_t code = 0; // the cell's code after the move
};

// Everything a move changes. A refused move (NoMan, Bump) changes no cell and keeps the man.
struct MoveResult {
    MoveKind kind = MoveKind::NoMan;
    int manX = 0, manY = 0; // the man's place after the move
    // The cells that change, with their final codes, in the order the key handler writes them:
    // for a push the cell the box enters, then the cell the man enters, then the cell he leaves.
    // Entries from `changedCount` on are unused.
    std::array<CellChange, 3> changed{};
    int changedCount = 0;
    int storedDelta = 0; // +1 for a box pushed onto storage, -1 for one pushed off, else 0
    int pushes = 0;      // 1 for a push, else 0
    // For a push: the pushed box's new code minus the code its old cell is left with
    // (2, 8, -4 or 2 for the four push outcomes), as the game record keeps it.
    std::int32_t pushDelta = 0;

    bool moves() const { return changedCount > 0; }
};

// The outcome of decideMove together with what it changes; the grid itself is left alone.
MoveResult applyMove(const CellGrid& grid, int manX, int manY, int dx, int dy);

// Writes the changed cells into the grid.
void commitMove(CellGrid& grid, const MoveResult& move);

} // namespace kelmo
