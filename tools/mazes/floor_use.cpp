// SPDX-License-Identifier: MIT
#include "floor_use.h"

// own
#include "core/move_letters.h"

// std
#include <cstdint>
#include <vector>

namespace kelmo {

// Replays the moves on a map of the boxes, marking each cell that the man or a box stands on,
// starting cells included. It then floods inwards from the maze's edge to tell the outside from
// the floor, and counts the floor cells left unmarked.
FloorUse floorUse(const Board& board, std::string_view moves) {
    const auto steps = board.steps();
    std::vector<std::uint8_t> box(board.cellCount(), 0), used(board.cellCount(), 0);
    for (int b : board.boxes())
        box[b] = used[b] = 1;
    int man = board.man();
    used[man] = 1;
    for (char letter : moves) {
        const MoveLetter* row = moveLetterOf(letter);
        if (!row) continue;
        // The letter's place in MoveLetters serves as the index into steps, so both must list the
        // directions in the same order.
        const int d = static_cast<int>(row - MoveLetters.data());
        const int next = man + steps[d];
        if (board.isWall(next)) continue;
        // The box map decides whether a move pushes, not the case of the letter.
        if (box[next]) {
            const int to = next + steps[d];
            if (board.isWall(to) || box[to]) continue;
            box[next] = 0, box[to] = used[to] = 1;
        }
        man = next;
        used[man] = 1;
    }
    // Outside is every open cell joined to the maze's edge; the rest is floor.
    std::vector<std::uint8_t> outside(board.cellCount(), 0);
    ManWalk walk(board.cellCount());
    const auto open = [&](int cell) { return !board.isWall(cell) && !outside[cell]; };
    for (int c = 0; c < board.cellCount(); ++c) {
        const int x = board.column(c), y = board.row(c);
        const bool edge = x == 0 || y == 0 || x == board.width() - 1 || y == board.height() - 1;
        // `open` refuses cells already marked outside, so an outside region that touches the edge
        // in many cells is walked once.
        if (!edge || !open(c)) continue;
        walk.from(c, steps, open);
        for (int cell : walk.reached())
            outside[cell] = 1;
    }
    FloorUse r;
    for (int c = 0; c < board.cellCount(); ++c)
        if (!board.isWall(c) && !outside[c]) {
            ++r.floor;
            r.unused += !used[c];
        }
    return r;
}

} // namespace kelmo
