// SPDX-License-Identifier: MIT
#include "greedy_player.h"

// own
#include "core/seeded_random.h"
#include "solver/box_matching.h"

// std
#include <algorithm>
#include <set>
#include <vector>

namespace kelmo {
namespace {

using Cells = std::vector<std::uint16_t>;

// A position as the player tells positions apart: the boxes and the man's walking area, named
// by the lowest cell he reaches.
Cells positionKey(Cells boxes, int area) {
    // Sorting makes boxes interchangeable: boxes at 12 and 7 with area 3 give {7, 12, 3},
    // whichever box is listed first.
    std::sort(boxes.begin(), boxes.end());
    boxes.push_back(static_cast<std::uint16_t>(area));
    return boxes;
}

} // namespace

bool greedyPlayerSolves(const Board& board, std::uint32_t seed) {
    BoxMatching matching(board);
    SeededRandom lots(seed);
    Cells boxes(board.boxes().begin(), board.boxes().end());
    std::vector<std::uint8_t> box(board.cellCount(), 0);
    for (auto b : boxes)
        box[b] = 1;
    int man = board.man();
    std::set<Cells> seen;
    const auto steps = board.steps();
    ManWalk walk(board.cellCount()), after(board.cellCount());
    // Far more pushes than any of our mazes needs: a player still pushing then is lost.
    const int patience = 100 + 20 * static_cast<int>(boxes.size());

    for (int push = 0; push < patience; ++push) {
        if (std::all_of(boxes.begin(), boxes.end(), [&](int c) { return board.isGoal(c); }))
            return true;
        // Besides naming the position, this fills `walk` with the cells the man reaches now, which
        // the choice of pushes below relies on.
        seen.insert(positionKey(boxes, walkAround(walk, board, box, man)));

        struct Choice {
            std::size_t box;
            int direction;
        };
        std::vector<Choice> best;
        int bestDistance = BoxMatching::Unmatchable;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (int d = 0; d < 4; ++d) {
                // To push a box the man must stand on the side opposite to where it goes, so
                // `from` has to be within his reach.
                const int from = boxes[i] - steps[d], to = boxes[i] + steps[d];
                if (!walk.reaches(from) || board.isWall(to) || box[to]) continue;
                Cells next = boxes;
                next[i] = static_cast<std::uint16_t>(to);
                const int distance = matching.lowerBound(next.data(), int(next.size()));
                // After such a push the boxes can no longer each be matched to a place of their
                // own, so it is never chosen.
                if (distance == BoxMatching::Unmatchable) continue;
                // The push is made on the map just long enough to find the man's area after it,
                // with him on the box's old cell. It must be undone before the next candidate, and
                // `after` is a separate walk so that `walk` stays valid.
                box[boxes[i]] = 0, box[to] = 1;
                const bool known =
                    seen.count(positionKey(next, walkAround(after, board, box, boxes[i])));
                box[to] = 0, box[boxes[i]] = 1;
                if (known) continue;
                // A shorter distance discards the earlier choices and an equal one joins them:
                // distances 9, 8, 8 leave two to draw from.
                if (best.empty() || distance < bestDistance) best.clear(), bestDistance = distance;
                if (distance == bestDistance) best.push_back({i, d});
            }
        if (best.empty()) return false;
        const Choice c = best[static_cast<std::size_t>(lots.below(static_cast<int>(best.size())))];
        const int to = boxes[c.box] + steps[c.direction];
        box[boxes[c.box]] = 0, box[to] = 1;
        // The man ends on the cell the box leaves, so this must be read before the box's entry is
        // overwritten.
        man = boxes[c.box];
        boxes[c.box] = static_cast<std::uint16_t>(to);
    }
    return false;
}

int greedyPlayerWins(const Board& board, int games) {
    int wins = 0;
    for (int g = 1; g <= games; ++g)
        wins += greedyPlayerSolves(board, static_cast<std::uint32_t>(g));
    return wins;
}

} // namespace kelmo
