// SPDX-License-Identifier: MIT
#include "greedy_player.h"

// own
#include "solver/box_matching.h"

// std
#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace kelmo {
namespace {

using Cells = std::vector<std::uint16_t>;

// The cells the man can walk to, as 1 in a per-cell mask.
std::vector<std::uint8_t> reachable(const Board& board, const std::vector<std::uint8_t>& box,
                                    int man) {
    std::vector<std::uint8_t> seen(board.cellCount(), 0);
    std::vector<int> queue{man};
    seen[man] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (int step : board.steps()) {
            const int next = queue[i] + step;
            if (seen[next] || board.isWall(next) || box[next]) continue;
            seen[next] = 1;
            queue.push_back(next);
        }
    return seen;
}

// A position as the player tells positions apart: the boxes and the lowest cell the man reaches.
Cells positionKey(Cells boxes, const std::vector<std::uint8_t>& walk) {
    std::sort(boxes.begin(), boxes.end());
    const auto first = std::find(walk.begin(), walk.end(), 1);
    boxes.push_back(static_cast<std::uint16_t>(first - walk.begin()));
    return boxes;
}

} // namespace

bool greedyPlayerSolves(const Board& board, std::uint32_t seed) {
    BoxMatching matching(board);
    std::mt19937 lots(seed);
    Cells boxes(board.boxes().begin(), board.boxes().end());
    std::vector<std::uint8_t> box(board.cellCount(), 0);
    for (auto b : boxes)
        box[b] = 1;
    int man = board.man();
    std::set<Cells> seen;
    const auto steps = board.steps();
    // Far more pushes than any of our mazes needs: a player still pushing then is lost.
    const int patience = 100 + 20 * static_cast<int>(boxes.size());

    for (int push = 0; push < patience; ++push) {
        if (std::all_of(boxes.begin(), boxes.end(), [&](int c) { return board.isGoal(c); }))
            return true;
        const auto walk = reachable(board, box, man);
        seen.insert(positionKey(boxes, walk));

        struct Choice {
            std::size_t box;
            int direction;
        };
        std::vector<Choice> best;
        int bestDistance = BoxMatching::Unmatchable;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (int d = 0; d < 4; ++d) {
                const int from = boxes[i] - steps[d], to = boxes[i] + steps[d];
                if (!walk[from] || board.isWall(to) || box[to]) continue;
                Cells next = boxes;
                next[i] = static_cast<std::uint16_t>(to);
                const int distance = matching.lowerBound(next.data(), int(next.size()));
                if (distance == BoxMatching::Unmatchable) continue;
                box[boxes[i]] = 0, box[to] = 1;
                const bool known = seen.count(positionKey(next, reachable(board, box, boxes[i])));
                box[to] = 0, box[boxes[i]] = 1;
                if (known) continue;
                if (best.empty() || distance < bestDistance) best.clear(), bestDistance = distance;
                if (distance == bestDistance) best.push_back({i, d});
            }
        if (best.empty()) return false;
        const Choice c = best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(lots)];
        const int to = boxes[c.box] + steps[c.direction];
        box[boxes[c.box]] = 0, box[to] = 1;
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
