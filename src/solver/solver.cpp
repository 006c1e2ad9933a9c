// SPDX-License-Identifier: MIT
#include "solver/solver.h"

// own
#include "solver/box_matching.h"
#include "solver/bucket_queue.h"
#include "solver/position_table.h"
#include "solver/push_moves.h"

// std
#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace kelmo {
namespace {

using Clock = std::chrono::steady_clock;
using Cell = std::uint16_t;

constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

// One position right after a push (or the start): the boxes live in the arena beside it.
struct Node {
    std::uint32_t parent = NoParent;
    std::uint32_t g = 0; // steps from the start
    std::uint32_t h = 0; // pushes still needed at least
    Cell man = 0;
    Cell pushedFrom = 0; // the pushed box's cell before the push that led here
    std::uint8_t direction = 0;
    bool closed = false;
};

struct OpenEntry {
    std::uint32_t node;
    std::uint32_t g;
};

class Search {
public:
    Search(const Board& board, const SolveLimits& limits)
        : board_(board), limits_(limits), matching_(board),
          boxCount_(static_cast<int>(board.boxes().size())), table_(boxCount_, 1u << 16),
          occupied_(board.cellCount(), 0), walk_(board.cellCount()), child_(boxCount_) {}

    Solution run();

    // A node's position, as the table of known positions reads it.
    const Cell* boxesOf(std::uint32_t node) const {
        return boxes_.data() + std::size_t(node) * boxCount_;
    }
    Cell keyOf(std::uint32_t node) const { return nodes_[node].man; }

private:
    void add(std::uint32_t parent, Cell man, std::uint32_t g, std::uint32_t h, Cell from,
             std::uint8_t direction);
    void pushOpen(std::uint32_t node);
    void expand(std::uint32_t node);
    bool timeUp() const;
    bool isStored(std::uint32_t node) const;
    bool formsFrozenSquare(int cell) const;
    std::string replay(std::uint32_t goal);

    const Board& board_;
    const SolveLimits& limits_;
    const Clock::time_point started_ = Clock::now();
    BoxMatching matching_;
    int boxCount_;

    std::vector<Node> nodes_;
    std::vector<Cell> boxes_;     // boxCount_ cells per node, ascending
    PositionTable table_;         // by the boxes and the man's cell
    BucketQueue<OpenEntry> open_; // by f = g + h

    std::vector<std::uint8_t> occupied_; // scratch: boxes of the node being expanded
    ManWalk walk_;                       // scratch: the man's walk in the node being expanded
    std::vector<Cell> child_;
};

void Search::pushOpen(std::uint32_t node) {
    open_.push(std::size_t(nodes_[node].g) + nodes_[node].h, {node, nodes_[node].g});
}

void Search::add(std::uint32_t parent, Cell man, std::uint32_t g, std::uint32_t h, Cell from,
                 std::uint8_t direction) {
    std::uint32_t* slot = table_.slotFor(child_.data(), man, *this);
    if (*slot != 0) {
        Node& known = nodes_[*slot - 1];
        if (known.closed || known.g <= g) return;
        known.g = g;
        known.parent = parent;
        known.pushedFrom = from;
        known.direction = direction;
        pushOpen(*slot - 1);
        return;
    }
    const auto node = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({parent, g, h, man, from, direction, false});
    boxes_.insert(boxes_.end(), child_.begin(), child_.end());
    *slot = node + 1;
    pushOpen(node);
    if (table_.full(nodes_.size())) table_.grow(nodes_.size(), *this);
}

bool Search::isStored(std::uint32_t node) const {
    if (nodes_[node].h != 0) return false;
    const Cell* boxes = boxesOf(node);
    return std::all_of(boxes, boxes + boxCount_, [&](Cell c) { return board_.isGoal(c); });
}

// Four cells in a square, each a wall or a box, hold their boxes for good; unless every such box
// is already stored, the maze can no longer be finished.
bool Search::formsFrozenSquare(int cell) const {
    const int stride = board_.steps()[3];
    for (int corner : {cell - stride - 1, cell - stride, cell - 1, cell}) {
        bool blocked = true, loose = false;
        for (int c : {corner, corner + 1, corner + stride, corner + stride + 1}) {
            if (board_.isWall(c)) continue;
            if (!occupied_[c]) {
                blocked = false;
                break;
            }
            loose = loose || !board_.isGoal(c);
        }
        if (blocked && loose) return true;
    }
    return false;
}

bool Search::timeUp() const {
    if (limits_.stop && limits_.stop->load(std::memory_order_relaxed)) return true;
    return std::chrono::duration<double>(Clock::now() - started_).count() > limits_.seconds;
}

// With many boxes one expansion weighs a bound per push, each cubic in the boxes: the clock is
// read between pushes too, and an expansion cut short only ever ends the search.
void Search::expand(std::uint32_t node) {
    const Node here = nodes_[node];
    const std::vector<Cell> boxes(boxesOf(node), boxesOf(node) + boxCount_);
    for (Cell b : boxes)
        occupied_[b] = 1;
    walkAround(walk_, board_, occupied_, here.man);
    const auto steps = board_.steps();
    int tried = 0;
    bool cut = false;
    for (int i = 0; i < boxCount_ && !cut; ++i) {
        const int box = boxes[i];
        for (std::uint8_t d = 0; d < 4 && !cut; ++d) {
            cut = boxCount_ > 16 && ++tried % 8 == 0 && timeUp();
            if (cut) break;
            const int from = box - steps[d];
            const int to = box + steps[d];
            if (walk_[from] < 0 || board_.isWall(to) || occupied_[to] || !matching_.isLive(to))
                continue;
            occupied_[box] = 0;
            occupied_[to] = 1;
            const bool frozen = formsFrozenSquare(to);
            occupied_[to] = 0;
            occupied_[box] = 1;
            if (frozen) continue;
            moveBoxInOrder(boxes.data(), boxCount_, i, static_cast<Cell>(to), child_.data());
            const int h = matching_.lowerBound(child_.data(), boxCount_);
            if (h == BoxMatching::Unmatchable) continue;
            add(node, static_cast<Cell>(box), here.g + walk_[from] + 1, h, static_cast<Cell>(box),
                d);
        }
    }
    for (Cell b : boxes)
        occupied_[b] = 0;
}

// The pushes of the chain that leads to `goal`, with the man's walks between them.
std::string Search::replay(std::uint32_t goal) {
    std::vector<Push> pushes;
    for (std::uint32_t n = goal; nodes_[n].parent != NoParent; n = nodes_[n].parent)
        pushes.push_back({nodes_[n].pushedFrom, nodes_[n].direction});
    std::reverse(pushes.begin(), pushes.end());
    return movesOf(board_, pushes);
}

Solution Search::run() {
    const auto started = started_;
    Solution result;
    const auto finish = [&](SolveOutcome outcome) {
        result.outcome = outcome;
        result.positions = nodes_.size();
        result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        return result;
    };

    if (boxCount_ == 0) return finish(SolveOutcome::Solved); // nothing to store

    int goals = 0;
    for (int c = 0; c < board_.cellCount(); ++c)
        goals += board_.isGoal(c);
    if (boxCount_ > goals) return finish(SolveOutcome::NoSolution);
    std::copy(board_.boxes().begin(), board_.boxes().end(), child_.begin());
    const int h = matching_.lowerBound(child_.data(), boxCount_);
    if (h == BoxMatching::Unmatchable) return finish(SolveOutcome::NoSolution);

    table_.grow(0, *this);
    add(NoParent, static_cast<Cell>(board_.man()), 0, h, 0, 0);

    OpenEntry entry{};
    std::size_t expanded = 0;
    while (open_.pop(entry)) {
        Node& node = nodes_[entry.node];
        if (node.closed || node.g != entry.g) continue;
        node.closed = true;
        if (isStored(entry.node)) {
            result.moves = replay(entry.node);
            result.steps = static_cast<int>(result.moves.size());
            result.pushes = static_cast<int>(std::count_if(result.moves.begin(), result.moves.end(),
                                                           [](char c) { return c < 'a'; }));
            return finish(SolveOutcome::Solved);
        }
        expand(entry.node);
        if (nodes_.size() > limits_.maxPositions) return finish(SolveOutcome::GaveUp);
        if (limits_.onProgress && ++expanded % (64 * 1024) == 0) limits_.onProgress();
        if (timeUp()) return finish(SolveOutcome::GaveUp);
    }
    return finish(SolveOutcome::NoSolution);
}

} // namespace

Solution solve(const Board& board, const SolveLimits& limits) {
    return Search(board, limits).run();
}

} // namespace kelmo
