// SPDX-License-Identifier: MIT
#include "push_search.h"

// own
#include "box_matching.h"
#include "deadlocks.h"
#include "position_table.h"
#include "push_moves.h"

// std
#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace kelmo {
namespace {

using Cell = std::uint16_t;
// Marks the start node, which no push led to, and `solved_` while nothing is found. Real node
// numbers must stay below it.
constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

struct Node {
    std::uint32_t parent = NoParent;
    std::uint32_t cost = 0; // pushes or steps from the start
    Cell area = 0;          // first cell of the man's walking area: the position's key
    Cell man = 0;           // where the man stands: the pushed box's cell before the push
    std::uint8_t direction = 0;
    bool closed = false;
};

// A best-first search over pushes. Two positions count as the same when their boxes match and the
// man can walk between his places, so a node is keyed by its boxes and the first cell of his area.
// run takes the open node with the lowest f and expand tries each push from it; add then files the
// child as new, cheaper or already known. Nodes are appended and never removed, so their numbers
// stay valid and the parent links lead back to the start.
class Worker {
public:
    Worker(const Board& board, const PushSearchSettings& settings)
        : board_(board), settings_(settings), matching_(board),
          deadlocks_(board, liveCells(board, matching_)),
          boxCount_(static_cast<int>(board.boxes().size())), table_(boxCount_, 1u << 12),
          occupied_(board.cellCount(), 0), walk_(board.cellCount(), -1), child_(boxCount_),
          parentBoxes_(boxCount_) {}

    PushSearchResult run();

    // A node's position, as the table of known positions reads it.
    const Cell* boxesOf(std::uint32_t node) const {
        return boxes_.data() + std::size_t(node) * boxCount_;
    }
    Cell keyOf(std::uint32_t node) const { return nodes_[node].area; }

private:
    static std::vector<std::uint8_t> liveCells(const Board& board, const BoxMatching& m) {
        std::vector<std::uint8_t> live(board.cellCount(), 0);
        for (int c = 0; c < board.cellCount(); ++c)
            live[c] = m.isLive(c);
        return live;
    }
    bool add(std::uint32_t parent, Cell man, std::uint32_t cost, int bound, std::uint8_t direction);
    void pushOpen(std::uint32_t node, int bound);
    bool popOpen(std::uint32_t& node, std::uint32_t& cost);
    bool expand(std::uint32_t node); // true when a child stores every box
    int walkFrom(int man);           // distances in walk_, returns the area's first cell
    bool stopped() const;
    std::string replay(std::uint32_t goal);

    const Board& board_;
    const PushSearchSettings& settings_;
    // Members are initialised in the order declared here: `deadlocks_` is built from the live
    // cells of `matching_`, and `table_` from `boxCount_`, so each pair has to keep its order.
    BoxMatching matching_;
    Deadlocks deadlocks_;
    int boxCount_;

    std::vector<Node> nodes_;
    // boxCount_ cells per node in the order of `nodes_`, ascending within a node, so that equal
    // positions have equal cells.
    std::vector<Cell> boxes_;
    PositionTable table_; // by the boxes and the man's area
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> open_; // node, cost by f
    // No bucket below this one holds an entry.
    std::size_t lowestOpen_ = 0;
    std::uint32_t solved_ = NoParent;

    std::vector<std::uint8_t> occupied_;
    std::vector<int> walk_, reached_;
    std::vector<Cell> child_, parentBoxes_;
};

// With weights 1 and 2, a cost of 5 and a bound of 3 go into bucket 11. The bound must not be
// Unmatchable, whose -1 would turn into a huge index; run and expand filter it out first.
void Worker::pushOpen(std::uint32_t node, int bound) {
    const std::size_t f = std::size_t(settings_.costWeight) * nodes_[node].cost +
                          std::size_t(settings_.boundWeight) * bound;
    if (f >= open_.size()) open_.resize(f + 1);
    open_[f].emplace_back(node, nodes_[node].cost);
    // A new entry can lie below the bucket last taken from, so the mark has to move back down.
    lowestOpen_ = std::min(lowestOpen_, f);
}

// May hand out an entry that a cheaper way to the same node has replaced. The cost comes along so
// that run can tell.
bool Worker::popOpen(std::uint32_t& node, std::uint32_t& cost) {
    while (lowestOpen_ < open_.size() && open_[lowestOpen_].empty())
        ++lowestOpen_;
    if (lowestOpen_ >= open_.size()) return false;
    std::tie(node, cost) = open_[lowestOpen_].back(); // the newest first: deeper, ends sooner
    open_[lowestOpen_].pop_back();
    return true;
}

// A breadth-first walk in which `reached_` is both the queue and the list of cells to reset next
// time, so only the cells of the last walk are cleared. Returning the lowest cell gives the same
// key wherever in the area the man stands.
int Worker::walkFrom(int man) {
    for (int c : reached_)
        walk_[c] = -1;
    reached_.clear();
    walk_[man] = 0;
    reached_.push_back(man);
    int first = man;
    for (std::size_t i = 0; i < reached_.size(); ++i) {
        const int cell = reached_[i];
        first = std::min(first, cell);
        for (int step : board_.steps()) {
            const int next = cell + step;
            if (walk_[next] >= 0 || board_.isWall(next) || occupied_[next]) continue;
            walk_[next] = walk_[cell] + 1;
            reached_.push_back(next);
        }
    }
    return first;
}

// `child_` holds the boxes; `occupied_` marks them and `walk_` is the man's walk from `man`.
bool Worker::add(std::uint32_t parent, Cell man, std::uint32_t cost, int bound,
                 std::uint8_t direction) {
    const auto area = static_cast<Cell>(walkFrom(man));
    // A slot holds the node number plus one, so that 0 can mean empty.
    std::uint32_t* slot = table_.slotFor(child_.data(), area, *this);
    if (*slot != 0) {
        Node& known = nodes_[*slot - 1];
        // A closed position is not opened again, even when this way to it is cheaper.
        if (known.closed || known.cost <= cost) return false;
        // The man's cell and direction change along with the parent, because replay rebuilds the
        // push from them. The older open entry stays in its bucket and is dropped by run, since
        // its cost no longer matches.
        known.cost = cost, known.parent = parent, known.man = man, known.direction = direction;
        pushOpen(*slot - 1, bound);
        return false;
    }
    const auto node = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({parent, cost, area, man, direction, false});
    boxes_.insert(boxes_.end(), child_.begin(), child_.end());
    *slot = node + 1;
    // Comes after the slot and both arrays are filled, as the table reads positions back through
    // boxesOf and keyOf, and the slot pointer is not used once it has grown.
    if (table_.full(nodes_.size())) table_.grow(nodes_.size(), *this);
    // The search ends as soon as a solved position is made, without waiting for its turn in the
    // open list. A maze solved from the start ends here too, with no pushes.
    if (bound == 0) {
        solved_ = node; // the bound is 0 only with every box on a place
        return true;
    }
    pushOpen(node, bound);
    return false;
}

bool Worker::expand(std::uint32_t node) {
    // Copies of the node and its boxes, because add appends to both arrays and may move them in
    // memory.
    const Node here = nodes_[node];
    std::copy(boxesOf(node), boxesOf(node) + boxCount_, parentBoxes_.begin());
    for (Cell b : parentBoxes_)
        occupied_[b] = 1;
    walkFrom(here.man);
    const std::vector<int> walk = walk_; // the children's own walks overwrite walk_
    const auto steps = board_.steps();
    // Done once per node, so that boundAfterMove can be asked about each single moved box.
    matching_.prepare(parentBoxes_.data(), boxCount_);
    bool solved = false;
    for (int i = 0; i < boxCount_ && !solved; ++i) {
        const int box = parentBoxes_[i];
        for (std::uint8_t d = 0; d < 4 && !solved; ++d) {
            // The man must reach `from`, and the box moves to `to`. For a box on 27 pushed right
            // these are 26 and 28. A negative walk covers walls, boxes and places out of reach
            // alike.
            const int from = box - steps[d], to = box + steps[d];
            if (walk[from] < 0 || board_.isWall(to) || occupied_[to] || deadlocks_.isDeadSquare(to))
                continue;
            // The marks show the position after the push, which both the freeze test and the walk
            // in add rely on. They are put back below before the next direction.
            occupied_[box] = 0;
            occupied_[to] = 1;
            const int bound = deadlocks_.freezesOffGoal(to, occupied_)
                                  ? BoxMatching::Unmatchable
                                  : matching_.boundAfterMove(i, to);
            if (bound != BoxMatching::Unmatchable) {
                std::copy(parentBoxes_.begin(), parentBoxes_.end(), child_.begin());
                // Only one box moved, so sliding it into place restores the ascending order, and
                // at most one of the two loops does anything. In 12, 20, 31 a move from 12 to 22
                // gives 20, 22, 31.
                int k = i;
                child_[k] = static_cast<Cell>(to);
                while (k > 0 && child_[k - 1] > child_[k])
                    std::swap(child_[k - 1], child_[k]), --k;
                while (k + 1 < boxCount_ && child_[k + 1] < child_[k])
                    std::swap(child_[k + 1], child_[k]), ++k;
                // Counting steps, a walk of 4 cells and the push cost 5; counting pushes, they
                // cost 1.
                const std::uint32_t cost =
                    here.cost + (settings_.countSteps ? std::uint32_t(walk[from]) + 1 : 1);
                // After the push the man stands where the box was.
                solved = add(node, static_cast<Cell>(box), cost, bound, d);
            }
            occupied_[to] = 0;
            occupied_[box] = 1;
        }
    }
    for (Cell b : parentBoxes_)
        occupied_[b] = 0;
    return solved;
}

// Asked before each expansion, not within one, so the number of positions can pass the maximum by
// the children of one node.
bool Worker::stopped() const {
    return (settings_.stop && settings_.stop->load(std::memory_order_relaxed)) ||
           std::chrono::steady_clock::now() >= settings_.deadline ||
           nodes_.size() >= settings_.maxPositions;
}

// The pushes of the chain that leads to `goal`, with the man's walks between them.
std::string Worker::replay(std::uint32_t goal) {
    // Follows the parents back from the goal, so the pushes come out last first and are reversed.
    // The start node adds none.
    std::vector<Push> pushes;
    for (std::uint32_t n = goal; nodes_[n].parent != NoParent; n = nodes_[n].parent)
        pushes.push_back({nodes_[n].man, nodes_[n].direction});
    std::reverse(pushes.begin(), pushes.end());
    return movesOf(board_, pushes);
}

PushSearchResult Worker::run() {
    PushSearchResult result;
    std::copy(board_.boxes().begin(), board_.boxes().end(), child_.begin());
    for (int b : board_.boxes())
        occupied_[b] = 1;
    const int bound = matching_.lowerBound(child_.data(), boxCount_);
    // Every box is tested here, because expand later tests only the box it has just pushed.
    bool frozen = false;
    for (int b : board_.boxes())
        frozen = frozen || deadlocks_.freezesOffGoal(b, occupied_);
    if (bound == BoxMatching::Unmatchable || frozen) {
        result.end = PushSearchEnd::Exhausted;
        return result;
    }
    nodes_.reserve(std::min<std::size_t>(settings_.maxPositions, 1u << 16));
    table_.grow(0, *this);
    // The walk inside add needs the boxes marked. They are cleared right after, since expand sets
    // and clears its own marks.
    bool solved = add(NoParent, static_cast<Cell>(board_.man()), 0, bound, 0);
    for (int b : board_.boxes())
        occupied_[b] = 0;
    std::uint32_t node = 0, cost = 0;
    while (!solved) {
        if (stopped()) {
            // `end` keeps its default value here, which tells a search that was cut short from one
            // that ran out of positions.
            result.positions = nodes_.size();
            return result;
        }
        if (!popOpen(node, cost)) {
            result.end = PushSearchEnd::Exhausted;
            result.positions = nodes_.size();
            return result;
        }
        // Skips outdated entries. A node queued at cost 9 and again at 7 is expanded for the 7;
        // the entry with 9 is then dropped.
        if (nodes_[node].closed || nodes_[node].cost != cost) continue;
        // Closed before its children are made, so a push sequence that returns to this position is
        // turned away.
        nodes_[node].closed = true;
        solved = expand(node);
    }
    result.end = PushSearchEnd::Found;
    result.moves = replay(solved_);
    result.positions = nodes_.size();
    return result;
}

} // namespace

// A Worker holds the state of one search, so each call makes a new one. It refers to the board and
// settings without copying them.
PushSearchResult searchPushes(const Board& board, const PushSearchSettings& settings) {
    return Worker(board, settings).run();
}

// With a Node of 16 bytes and 6 boxes this gives (16 + 12) * 2 + 8 + 8 = 72. An estimate for
// planning memory, not a measured size.
std::size_t bytesPerPosition(int boxes) {
    // The node, its boxes, two table slots at half load, an open entry and growth slack.
    return (sizeof(Node) + sizeof(Cell) * std::size_t(boxes)) * 2 + 2 * 4 + 8;
}

} // namespace kelmo
