// SPDX-License-Identifier: MIT
#include "core/solution_replay.h"

// own
#include "core/move_rule.h"

namespace kelmo {
namespace {

std::string at(int step, char letter) {
    return "move " + std::to_string(step) + " '" + std::string(1, letter) + "'";
}

} // namespace

SolutionCheck replaySolution(const GameState& maze, std::string_view moves) {
    SolutionCheck r;
    CellGrid grid = maze.MazeGrid;
    int manX = -1, manY = -1;
    for (int x = 0; x < maze.GridWidth; ++x)
        for (int y = 0; y < maze.GridHeight; ++y)
            if (holdsMan(grid(x, y))) manX = x, manY = y;

    // As in the game: boxes pushed onto storage minus boxes pushed off it, against the boxes
    // that started on floor.
    int stored = 0;
    int lastBoxX = 0, lastBoxY = 0, lastDx = 0, lastDy = 0;
    for (char letter : moves) {
        // Raised before the letter is checked, so messages number the moves from 1 and a refused
        // letter still counts in steps.
        ++r.steps;
        const MoveLetter* d = moveLetterOf(letter);
        if (!d) {
            r.problem = at(r.steps, letter) + " is no move letter";
            return r;
        }
        const bool push = letter == d->push;
        const MoveResult move = applyMove(grid, manX, manY, d->dx, d->dy);
        const bool walks = move.kind == MoveKind::Step || move.kind == MoveKind::SilentStep;
        // The letter's case must match what the rule found: 'R' with no box to push and 'r' where
        // a box would be pushed both end the replay.
        if (push ? move.kind != MoveKind::Push : !walks) {
            r.problem = at(r.steps, letter) + (push ? " pushes no box" : " is not a free step");
            return r;
        }
        if (push) {
            const int boxX = move.manX, boxY = move.manY; // the man takes the box's old cell
            // r.pushes still holds the count before this push, so the zero start values are not
            // taken for a box. Steps between pushes leave the remembered cell alone.
            const bool sameBox = r.pushes > 0 && boxX == lastBoxX && boxY == lastBoxY;
            r.boxChanges += !sameBox;
            // Pushing a box from column 3 to 4 and on to 5 counts one line; turning it upwards
            // next makes boxLines 2 while boxChanges stays 1.
            r.boxLines += !sameBox || d->dx != lastDx || d->dy != lastDy;
            lastBoxX = boxX + d->dx, lastBoxY = boxY + d->dy, lastDx = d->dx, lastDy = d->dy;
        }
        r.pushes += move.pushes;
        stored += move.storedDelta;
        commitMove(grid, move);
        manX = move.manX, manY = move.manY;
        // The game completes as soon as the counts match, so letters left over after that make the
        // solution fail.
        if (stored == maze.BoxCount && r.steps < int(moves.size())) {
            r.problem = "the maze is won after " + at(r.steps, letter) + ", before the last move";
            return r;
        }
    }
    if (const int left = maze.BoxCount - stored; left != 0)
        r.problem = "the moves end with " + std::to_string(left) + (left == 1 ? " box" : " boxes") +
                    " still to store";
    return r;
}

} // namespace kelmo
