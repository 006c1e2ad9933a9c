// SPDX-License-Identifier: MIT
#include "solver/push_moves.h"

// own
#include "core/move_letters.h"

namespace kelmo {

// Replays the pushes in playing order on its own map of the boxes, adding the walk before each
// one, and separately mixes boxes and man into the hash a position table probes with.
std::string movesOf(const Board& board, const std::vector<Push>& pushes) {
    std::vector<std::uint8_t> occupied(board.cellCount(), 0);
    for (int b : board.boxes())
        occupied[b] = 1;
    const auto steps = board.steps();
    ManWalk walk(board.cellCount()); // walked from the target: the distances to it
    std::string moves;
    int man = board.man();
    for (const Push& push : pushes) {
        const int target = push.box - steps[push.direction];
        walkAround(walk, board, occupied, target); // the man follows the distances downhill
        // Each step lowers the distance by one, so this ends at 0 on the target; the man must be
        // able to reach it.
        while (man != target)
            for (std::uint8_t d = 0; d < 4; ++d) {
                const int next = man + steps[d];
                if (walk.reaches(next) && walk[next] == walk[man] - 1) {
                    moves += moveLetter(d, false);
                    man = next;
                    break;
                }
            }
        moves += moveLetter(push.direction, true);
        // The next walk is measured around the boxes as this push leaves them.
        occupied[push.box] = 0;
        occupied[push.box + steps[push.direction]] = 1;
        man = push.box;
    }
    return moves;
}

std::uint64_t positionHash(const std::uint16_t* boxes, int count, std::uint16_t man) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ man;
    for (int i = 0; i < count; ++i)
        h = (h ^ boxes[i]) * 0x100000001B3ull + (h >> 29);
    // The table's slot index is the hash's low bits, so the high bits are folded down into them.
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 27);
}

} // namespace kelmo
