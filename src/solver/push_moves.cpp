// SPDX-License-Identifier: MIT
#include "solver/push_moves.h"

namespace kelmo {
namespace {

constexpr char WalkLetters[] = "lurd";
constexpr char PushLetters[] = "LURD";

// Walking distances to `target` around walls and boxes, -1 where the man cannot come from.
void distancesTo(const Board& board, int target, const std::vector<std::uint8_t>& occupied,
                 std::vector<int>& walk) {
    walk.assign(board.cellCount(), -1);
    std::vector<int> queue{target};
    walk[target] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (int step : board.steps()) {
            const int next = queue[i] + step;
            if (walk[next] >= 0 || board.isWall(next) || occupied[next]) continue;
            walk[next] = walk[queue[i]] + 1;
            queue.push_back(next);
        }
}

} // namespace

std::string movesOf(const Board& board, const std::vector<Push>& pushes) {
    std::vector<std::uint8_t> occupied(board.cellCount(), 0);
    for (int b : board.boxes())
        occupied[b] = 1;
    const auto steps = board.steps();
    std::vector<int> walk;
    std::string moves;
    int man = board.man();
    for (const Push& push : pushes) {
        const int target = push.box - steps[push.direction];
        distancesTo(board, target, occupied, walk); // the man follows them downhill
        while (man != target)
            for (std::uint8_t d = 0; d < 4; ++d) {
                const int next = man + steps[d];
                if (walk[next] >= 0 && walk[next] == walk[man] - 1) {
                    moves += WalkLetters[d];
                    man = next;
                    break;
                }
            }
        moves += PushLetters[push.direction];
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
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 27);
}

} // namespace kelmo
