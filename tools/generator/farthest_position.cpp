// SPDX-License-Identifier: MIT
#include "farthest_position.h"

// own
#include "room_grid.h"
#include "core/move_letters.h"
#include "core/seeded_random.h"

// std
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>

namespace kelmo {
namespace {

constexpr int NoCell = -1;

// A position: its boxes' cells in rising order, then the lowest cell of the man's walking area.
// The positions are kept one after another in one array, so that millions fit.
class PositionStore {
public:
    explicit PositionStore(int boxes)
        : size_(std::size_t(boxes) + 1), index_(64, Hash{this}, Same{this}) {}
    PositionStore(const PositionStore&) = delete; // the index points back at the store
    PositionStore& operator=(const PositionStore&) = delete;

    const std::uint16_t* at(int i) const { return cells_.data() + std::size_t(i) * size_; }
    int count() const { return count_; }

    // The index of the position, added when new and the store holds fewer than `bound`;
    // `added` tells which. -1 for a new position that found the store full.
    int find(const std::vector<std::uint16_t>& position, int bound, bool& added) {
        cells_.insert(cells_.end(), position.begin(), position.end());
        const auto [it, isNew] = index_.insert(count_);
        added = isNew && count_ < bound;
        if (added) return count_++;
        const int found = isNew ? -1 : *it;
        if (isNew) index_.erase(it);
        cells_.resize(cells_.size() - size_);
        return found;
    }

private:
    struct Hash {
        const PositionStore* store;
        std::size_t operator()(int i) const {
            std::uint64_t h = 0xCBF29CE484222325ull;
            const std::uint16_t* p = store->at(i);
            for (std::size_t k = 0; k < store->size_; ++k)
                h = (h ^ p[k]) * 0x100000001B3ull;
            return std::size_t(h ^ (h >> 29));
        }
    };
    struct Same {
        const PositionStore* store;
        bool operator()(int a, int b) const {
            return std::equal(store->at(a), store->at(a) + store->size_, store->at(b));
        }
    };

    std::size_t size_;
    int count_ = 0;
    std::vector<std::uint16_t> cells_;
    std::unordered_set<int, Hash, Same> index_;
};

// How the search came to a position: the pull from its parent, and what that path holds.
struct Arrival {
    int parent = -1;
    int pulledFrom = NoCell; // the box's cell before the pull
    int direction = 0;       // of the pull: the box moves one step this way, the man two
    int depth = 0;           // pulls from solved: the fewest pushes that solve the position
    int lines = 0;           // box lines of the path, counted as its pushes will be
};

// Storage places as one cluster grown from a drawn floor cell by drawn neighbours.
std::vector<int> clusteredGoals(const RoomGrid& g, int boxes, SeededRandom& random) {
    std::vector<int> floor;
    for (int c = 0; c < g.cells(); ++c)
        if (g.open[c]) floor.push_back(c);
    std::vector<char> taken(g.open.size(), 0);
    std::vector<int> goals{floor[random.below(static_cast<int>(floor.size()))]};
    taken[goals[0]] = 1;
    while (static_cast<int>(goals.size()) < boxes) {
        std::vector<int> frontier;
        for (int c : goals)
            for (int step : g.steps())
                if (g.open[c + step] && !taken[c + step]) frontier.push_back(c + step);
        std::sort(frontier.begin(), frontier.end());
        frontier.erase(std::unique(frontier.begin(), frontier.end()), frontier.end());
        const int next = frontier[random.below(static_cast<int>(frontier.size()))];
        taken[next] = 1;
        goals.push_back(next);
    }
    std::sort(goals.begin(), goals.end());
    return goals;
}

std::vector<int> markedGoals(const std::vector<std::string>& room, int width) {
    std::vector<int> goals;
    for (int y = 0; y < static_cast<int>(room.size()); ++y)
        for (int x = 0; x < static_cast<int>(room[y].size()); ++x)
            if (room[y][x] == '.' || room[y][x] == '*' || room[y][x] == '+')
                goals.push_back(y * width + x);
    return goals;
}

} // namespace

FarthestLevel farthestLevel(const std::vector<std::string>& room, const FarthestOptions& options) {
    const RoomGrid g = roomGridOf(room);
    std::vector<int> goals = markedGoals(room, g.width);
    const int boxes = goals.empty() ? options.boxes : static_cast<int>(goals.size());
    if (boxes < 1) throw std::invalid_argument("a level needs at least one box");
    checkRoomGrid(g, boxes + 1);
    if (g.cells() > 0xFFFF) throw std::invalid_argument("the room is too large");
    SeededRandom random(options.seed ^ 0x46415221ull);
    if (goals.empty()) goals = clusteredGoals(g, boxes, random);

    const auto steps = g.steps();
    PositionStore store(boxes);
    std::vector<Arrival> arrivals;
    std::vector<char> boxAt(g.open.size(), 0);
    ManWalk walk(g.cells()), area(g.cells());
    std::vector<std::uint16_t> position(std::size_t(boxes) + 1);
    const int bound = std::max(options.positionBound, 1);

    // The solved positions: every box stored, the man in any area the stored boxes leave him.
    for (int c : goals)
        boxAt[c] = 1;
    std::copy(goals.begin(), goals.end(), position.begin());
    for (int c = 0; c < g.cells(); ++c) {
        if (!g.open[c] || boxAt[c]) continue;
        position.back() = std::uint16_t(walkRoom(area, g, c, boxAt));
        bool added = false;
        store.find(position, bound, added);
        if (added) arrivals.push_back({});
    }
    for (int c : goals)
        boxAt[c] = 0;

    bool full = false;
    for (int i = 0; i < store.count(); ++i) {
        const std::vector<std::uint16_t> here(store.at(i), store.at(i) + boxes + 1);
        for (int k = 0; k < boxes; ++k)
            boxAt[here[k]] = 1;
        walkRoom(walk, g, here[boxes], boxAt);
        const Arrival from = arrivals[std::size_t(i)];
        const int lastBox = from.parent < 0 ? NoCell : from.pulledFrom + steps[from.direction];
        for (int k = 0; k < boxes; ++k)
            for (int d = 0; d < 4; ++d) {
                const int box = here[k], stand = box + steps[d], back = stand + steps[d];
                if (!walk.reaches(stand) || !g.open[back] || boxAt[back]) continue;
                boxAt[box] = 0, boxAt[stand] = 1;
                std::copy(here.begin(), here.end(), position.begin());
                position[std::size_t(k)] = std::uint16_t(stand);
                std::sort(position.begin(), position.begin() + boxes);
                position.back() = std::uint16_t(walkRoom(area, g, back, boxAt));
                boxAt[stand] = 0, boxAt[box] = 1;
                // A pull on the box the last pull moved, the same way, extends its line.
                const Arrival next{i, box, d, from.depth + 1,
                                   from.lines + (box == lastBox && d == from.direction ? 0 : 1)};
                bool added = false;
                const int j = store.find(position, bound, added);
                if (added)
                    arrivals.push_back(next);
                else if (j < 0)
                    full = true;
                else if (arrivals[std::size_t(j)].depth == next.depth &&
                         arrivals[std::size_t(j)].lines < next.lines)
                    arrivals[std::size_t(j)] = next; // not searched from yet: a later layer
            }
        for (int k = 0; k < boxes; ++k)
            boxAt[here[k]] = 0;
    }

    int best = 0;
    for (int i = 1; i < store.count(); ++i) {
        const Arrival &a = arrivals[std::size_t(i)], &b = arrivals[std::size_t(best)];
        if (a.depth > b.depth || (a.depth == b.depth && a.lines > b.lines)) best = i;
    }
    if (arrivals[std::size_t(best)].depth == 0)
        throw std::invalid_argument("no box can be pulled off its storage place in this room");

    FarthestLevel result;
    result.positions = store.count();
    result.complete = !full;
    result.pushes = arrivals[std::size_t(best)].depth;
    result.boxLines = arrivals[std::size_t(best)].lines;

    // The solution: undo the pulls from the farthest position back to solved, the man walking
    // to each push between them.
    std::vector<char> goalAt(g.open.size(), 0);
    for (int c : goals)
        goalAt[c] = 1;
    const std::uint16_t* start = store.at(best);
    for (int k = 0; k < boxes; ++k)
        boxAt[start[k]] = 1;
    const int startMan = start[boxes];
    result.level.rows = levelRowsOf(g, boxAt, goalAt, startMan);
    result.level.pulls = result.pushes;
    for (int k = 0; k < boxes; ++k)
        result.level.boxesMoved += !goalAt[start[k]];
    int man = startMan;
    std::vector<int> way;
    for (int i = best; arrivals[std::size_t(i)].parent >= 0; i = arrivals[std::size_t(i)].parent) {
        const Arrival& a = arrivals[std::size_t(i)];
        const int step = steps[a.direction];
        walkRoom(walk, g, man, boxAt);
        way.clear();
        walk.appendWayTo(a.pulledFrom + 2 * step, way);
        for (int d : way)
            result.solution += moveLetter(d, false);
        result.solution += moveLetter((a.direction + 2) % 4, true);
        boxAt[a.pulledFrom + step] = 0, boxAt[a.pulledFrom] = 1;
        man = a.pulledFrom + step;
    }
    return result;
}

} // namespace kelmo
