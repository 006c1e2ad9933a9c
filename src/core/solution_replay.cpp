// SPDX-License-Identifier: MIT
#include "core/solution_replay.h"

// own
#include "core/move_rule.h"

// std
#include <cctype>

namespace kelmo {
namespace {

struct Delta {
    int dx, dy;
};

bool deltaOf(char letter, Delta& d) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'l':
        d = {-1, 0};
        return true;
    case 'u':
        d = {0, -1};
        return true;
    case 'r':
        d = {1, 0};
        return true;
    case 'd':
        d = {0, 1};
        return true;
    }
    return false;
}

std::string at(int step, char letter) {
    return "move " + std::to_string(step) + " '" + std::string(1, letter) + "'";
}

} // namespace

bool moveDelta(char letter, int& dx, int& dy) {
    Delta d{};
    if (!deltaOf(letter, d)) return false;
    dx = d.dx;
    dy = d.dy;
    return true;
}

char moveLetter(int dx, int dy, bool push) {
    const char letter = dx < 0 ? 'l' : dx > 0 ? 'r' : dy < 0 ? 'u' : 'd';
    return push ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
}

Replay replaySolution(const GameState& maze, std::string_view moves) {
    Replay r;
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
        ++r.steps;
        Delta d{};
        if (!deltaOf(letter, d)) {
            r.problem = at(r.steps, letter) + " is no move letter";
            return r;
        }
        const bool push = std::isupper(static_cast<unsigned char>(letter));
        const MoveResult move = applyMove(grid, manX, manY, d.dx, d.dy);
        const bool walks = move.kind == MoveKind::Step || move.kind == MoveKind::SilentStep;
        if (push ? move.kind != MoveKind::Push : !walks) {
            r.problem = at(r.steps, letter) + (push ? " pushes no box" : " is not a free step");
            return r;
        }
        if (push) {
            const int boxX = move.manX, boxY = move.manY; // the man takes the box's old cell
            const bool sameBox = r.pushes > 0 && boxX == lastBoxX && boxY == lastBoxY;
            r.boxChanges += !sameBox;
            r.boxLines += !sameBox || d.dx != lastDx || d.dy != lastDy;
            lastBoxX = boxX + d.dx, lastBoxY = boxY + d.dy, lastDx = d.dx, lastDy = d.dy;
        }
        r.pushes += move.pushes;
        stored += move.storedDelta;
        commitMove(grid, move);
        manX = move.manX, manY = move.manY;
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
