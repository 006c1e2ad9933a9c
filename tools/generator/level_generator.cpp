// SPDX-License-Identifier: MIT
#include "level_generator.h"

// own
#include "room_grid.h"
#include "core/cell_code.h"
#include "core/seeded_random.h"

// std
#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace kelmo {
namespace {

// Builds random walled rooms and then levels inside them. makeRoom scatters walls and keeps one
// connected floor area, which is the shape checkRoomGrid demands when generateLevel takes the
// rows. generateLevel then keeps the list of boxes, the map of occupied cells and the man's cell
// in step after each pull, because the next round's walk and pull tests read them. levelText turns
// the finished rows into text. Both makers seed their own random generator, so changing the number
// or order of draws changes what a given seed produces.
constexpr int SmallestSide = 5;
constexpr int LargestSide = 27;

constexpr char WallCharacter = cellCharacter(CellCode::Wall);
constexpr char FloorCharacter = cellCharacter(CellCode::Floor);

using Grid = RoomGrid;

// Steps across plus steps down, ignoring walls. With a width of 10, cells 23 and 41 are column 3,
// row 2 and column 1, row 4, so the result is 2 + 2 = 4.
int distance(const Grid& g, int a, int b) {
    return std::abs(a % g.width - b % g.width) + std::abs(a / g.width - b / g.width);
}

// One pull that is possible in the current round. The list is rebuilt each round, since moving a
// box or the man changes which pulls exist.
struct Pull {
    int box;       // index into the boxes
    int direction; // the man stands on box + step and walks on by one more step
    int weight;
};

} // namespace

std::vector<std::string> makeRoom(const RoomOptions& options) {
    const int w = options.width, h = options.height;
    if (w < SmallestSide || w > LargestSide || h < SmallestSide || h > LargestSide)
        throw std::invalid_argument("a room is 5 .. 27 cells wide and high");
    // generateLevel seeds from the same number when a caller uses one seed for both, so the room's
    // generator is started from an altered value.
    SeededRandom random(options.seed ^ 0x524F4F4Dull);
    std::vector<std::string> rows(h, std::string(w, WallCharacter));
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            rows[y][x] = FloorCharacter;
    const int inner = (w - 2) * (h - 2);
    // The division rounds down: a 22 x 17 room has 20 * 15 = 300 inner cells, and 8 percent of
    // them is 24. The cap of 40 percent leaves floor to be hit, so the placing loop does not run
    // out of cells.
    const int pillars = inner * std::clamp(options.pillarPercent, 0, 40) / 100;
    for (int placed = 0; placed < pillars;) {
        // A pillar, or a short wall of two or three cells across or down.
        int x = 1 + random.below(w - 2), y = 1 + random.below(h - 2);
        const int length = 1 + random.below(3);
        const bool across = random.below(2) == 0;
        for (int i = 0; i < length && placed < pillars && x < w - 1 && y < h - 1; ++i) {
            // Only a cell that is still floor counts, so overlapping pieces do not use up the
            // quota. The test must come before the cell is overwritten.
            placed += rows[y][x] == FloorCharacter;
            rows[y][x] = WallCharacter;
            (across ? x : y) += 1;
        }
    }
    // Keep the largest open area; the rest becomes wall.
    const Grid g = roomGridOf(rows);
    const std::vector<char> nothingBlocked(g.open.size(), 0);
    std::vector<char> kept(g.open.size(), 0), visited(g.open.size(), 0);
    std::size_t best = 0;
    ManWalk walk(static_cast<int>(g.open.size()));
    for (int c = 0; c < static_cast<int>(g.open.size()); ++c) {
        if (!g.open[c] || visited[c]) continue;
        walkRoom(walk, g, c, nothingBlocked);
        for (int cell : walk.reached())
            visited[static_cast<std::size_t>(cell)] = 1;
        // The comparison is strict, so of two equally large areas the one met first in cell order
        // stays.
        if (walk.reached().size() > best) {
            best = walk.reached().size();
            std::fill(kept.begin(), kept.end(), 0);
            for (int cell : walk.reached())
                kept[static_cast<std::size_t>(cell)] = 1;
        }
    }
    for (int c = 0; c < static_cast<int>(kept.size()); ++c)
        if (!kept[c]) rows[c / w][c % w] = WallCharacter;
    return rows;
}

GeneratedLevel generateLevel(const std::vector<std::string>& room,
                             const GeneratorOptions& options) {
    if (options.boxes < 1) throw std::invalid_argument("a level needs at least one box");
    const Grid g = roomGridOf(room);
    // Everything below relies on this check: neighbour cells are indexed without range tests, and
    // the draw needs a floor cell for each box and one more for the man.
    checkRoomGrid(g, options.boxes + 1);
    SeededRandom random(options.seed);

    std::vector<int> floor;
    for (int c = 0; c < static_cast<int>(g.open.size()); ++c)
        if (g.open[c]) floor.push_back(c);
    // Storage places first, drawn without repeats, then the man on another floor cell.
    for (int i = 0; i <= options.boxes; ++i)
        std::swap(floor[i], floor[i + random.below(static_cast<int>(floor.size()) - i)]);
    const std::vector<int> goals(floor.begin(), floor.begin() + options.boxes);
    // Box i starts on goals[i], and the shared index is what lets the weights below measure how
    // far a box is from its own start.
    std::vector<int> boxes = goals;
    int man = floor[options.boxes];

    std::vector<char> boxAt(g.open.size(), 0);
    for (int b : boxes)
        boxAt[b] = 1;
    const auto steps = g.steps();
    GeneratedLevel level;
    int lastBox = -1;
    std::vector<Pull> pulls;
    ManWalk walk(static_cast<int>(g.open.size()));
    for (int round = 0; round < options.reversePulls; ++round) {
        walkRoom(walk, g, man, boxAt);
        pulls.clear();
        int total = 0;
        for (int i = 0; i < options.boxes; ++i)
            for (int d = 0; d < 4; ++d) {
                const int stand = boxes[i] + steps[d], back = stand + steps[d];
                // The man must be able to walk to the cell beside the box and have a free cell
                // behind him to step back into. A reachable cell is open and so not on the edge,
                // which keeps `back` inside the grid once the first test has passed.
                if (!walk.reaches(stand) || !g.open[back] || boxAt[back]) continue;
                // Pulls that carry a box away from its place, and runs on one box, mix more.
                int weight = distance(g, stand, goals[i]) > distance(g, boxes[i], goals[i]) ? 8 : 1;
                if (i == lastBox) weight *= 2;
                pulls.push_back({i, d, weight});
                total += weight;
            }
        // No box can be pulled from here, so the level stays as it is with fewer pulls than asked.
        // Leaving now also avoids a draw from a total of 0.
        if (pulls.empty()) break;
        int pick = random.below(total);
        const Pull* chosen = &pulls.front();
        // Subtracts weights until the draw goes below zero. With weights 8, 1 and 2, a draw of 7
        // takes the first pull, 8 the second, and 9 or 10 the third.
        for (const Pull& p : pulls)
            if ((pick -= p.weight) < 0) {
                chosen = &p;
                break;
            }
        // A reference, so the move also updates `boxes`. The old cell must be cleared before the
        // index changes, and the man's cell is computed from the box's new one.
        int& box = boxes[chosen->box];
        boxAt[box] = 0;
        box += steps[chosen->direction];
        boxAt[box] = 1;
        man = box + steps[chosen->direction];
        lastBox = chosen->box;
        ++level.pulls;
    }

    std::vector<char> isGoal(g.open.size(), 0);
    for (int c : goals)
        isGoal[c] = 1;
    level.rows = levelRowsOf(g, boxAt, isGoal, man);
    for (int c = 0; c < g.cells(); ++c)
        level.boxesMoved += boxAt[c] && !isGoal[c];
    return level;
}

std::string levelText(const GeneratedLevel& level) {
    std::string text;
    for (std::string row : level.rows) {
        // A row of nothing but floor gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        row.erase(row.find_last_not_of(FloorCharacter) + 1);
        text += row + "\n";
    }
    return text;
}

} // namespace kelmo
