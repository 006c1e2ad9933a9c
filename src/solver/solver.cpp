// SPDX-License-Identifier: MIT
#include "solver/solver.h"

// own
#include "solver/box_matching.h"
#include "solver/bucket_queue.h"
#include "solver/compact_positions.h"
#include "solver/deadlocks.h"
#include "solver/first_push.h"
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
constexpr int NoBest = std::numeric_limits<int>::max();

// One position right after a push (or the start); its boxes and the man's cell (where the pushed
// box stood) are its record in the compact positions, by the same number.
struct Node {
    std::uint32_t parent = NoParent;
    std::uint32_t g = 0; // steps from the start
    std::uint16_t h = 0; // steps still needed at least
    std::uint8_t direction = 0;
    std::uint8_t flags = 0;
};
constexpr std::uint8_t Closed = 1;
constexpr std::uint8_t Walked = 2; // h holds the walk to the first push as well

struct OpenEntry {
    std::uint32_t node;
    std::uint32_t g;
};

std::vector<std::uint8_t> liveCells(const Board& board, const BoxMatching& matching) {
    std::vector<std::uint8_t> live(board.cellCount(), 0);
    for (int c = 0; c < board.cellCount(); ++c)
        live[c] = matching.isLive(c);
    return live;
}

std::uint16_t clampedBound(int steps) {
    return static_cast<std::uint16_t>(std::min(steps, 0xFFFF)); // lower stays a lower bound
}

class Search {
public:
    Search(const Board& board, const SolveLimits& limits)
        : board_(board), limits_(limits), matching_(board),
          deadlocks_(board, liveCells(board, matching_)), firstPush_(board),
          boxCount_(static_cast<int>(board.boxes().size())), positions_(board, boxCount_),
          table_(1u << 16), expanded_(1u << 14), occupied_(board.cellCount(), 0),
          walk_(board.cellCount()), boxes_(boxCount_), child_(boxCount_) {}

    Solution run();
    int startBound();

private:
    void add(std::uint32_t parent, std::uint64_t hash, std::uint32_t g, std::uint16_t h,
             std::uint8_t direction);
    void pushOpen(std::uint32_t node);
    int walkToFirstPush(Cell man) {
        return firstPush_.walk(occupied_, man, [&](int cell) { return matching_.isLive(cell); });
    }
    bool dominated(std::uint32_t node);
    void expand(std::uint32_t node);
    void mark(std::uint8_t value) {
        for (Cell b : boxes_)
            occupied_[b] = value;
    }
    int stepsToBeat() const {
        return limits_.stepsToBeat ? limits_.stepsToBeat->load(std::memory_order_relaxed) : NoBest;
    }
    bool timeUp() const;
    bool isStored() const;
    std::string replay(std::uint32_t goal);

    const Board& board_;
    const SolveLimits& limits_;
    const Clock::time_point started_ = Clock::now();
    BoxMatching matching_;
    Deadlocks deadlocks_;
    FirstPush firstPush_;
    int boxCount_;

    std::vector<Node> nodes_;
    CompactPositions positions_; // the boxes and the man's cell, per node
    PositionTable table_;        // the nodes by their position
    PositionTable expanded_;     // the first node expanded with each boxes and man's area
    std::size_t expandedCount_ = 0;
    BucketQueue<OpenEntry> open_; // by f = g + h

    std::vector<std::uint8_t> occupied_; // scratch: boxes of the node being expanded
    ManWalk walk_;                       // scratch: the man's walk in the node being expanded
    std::vector<Cell> boxes_, child_;    // scratch: the node's boxes, a child's boxes
};

void Search::pushOpen(std::uint32_t node) {
    open_.push(std::size_t(nodes_[node].g) + nodes_[node].h, {node, nodes_[node].g});
}

// The compact positions hold the position, encoded, and `hash` is its hash.
void Search::add(std::uint32_t parent, std::uint64_t hash, std::uint32_t g, std::uint16_t h,
                 std::uint8_t direction) {
    std::uint32_t* slot =
        table_.slotFor(hash, [&](std::uint32_t n) { return positions_.matches(n); });
    if (*slot != 0) {
        Node& known = nodes_[*slot - 1];
        if ((known.flags & Closed) || known.g <= g) return;
        known.g = g;
        known.parent = parent;
        known.direction = direction;
        pushOpen(*slot - 1);
        return;
    }
    const auto node = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({parent, g, h, direction, 0});
    positions_.append();
    *slot = node + 1;
    pushOpen(node);
    if (table_.full(nodes_.size()))
        table_.grow([&](std::uint32_t n) { return positions_.hash(n); });
}

// `walk_` is the man's walk in the node. Another node expanded before with the same boxes, whose
// man walks to this man's cell in no more steps than lie between their steps from the start, did
// whatever this one could as cheaply: this one need not be expanded. Otherwise it is kept among
// the expanded nodes of its boxes.
bool Search::dominated(std::uint32_t node) {
    const std::uint32_t g = nodes_[node].g;
    std::uint32_t* slot = expanded_.freeSlotFor(positions_.boxesHash(node), [&](std::uint32_t n) {
        if (!positions_.sameBoxes(n, node)) return false;
        const int walk = walk_[positions_.man(n)];
        return walk != ManWalk::Unreached && g >= nodes_[n].g + std::uint32_t(walk);
    });
    if (!slot) return true;
    *slot = node + 1;
    if (expanded_.full(++expandedCount_))
        expanded_.grow([&](std::uint32_t n) { return positions_.boxesHash(n); });
    return false;
}

bool Search::isStored() const {
    return std::all_of(boxes_.begin(), boxes_.end(), [&](Cell c) { return board_.isGoal(c); });
}

bool Search::timeUp() const {
    if (limits_.stop && limits_.stop->load(std::memory_order_relaxed)) return true;
    return std::chrono::duration<double>(Clock::now() - started_).count() > limits_.seconds;
}

// `boxes_`, `occupied_` and `walk_` hold the node's position. With many boxes one expansion
// weighs a bound per push: the clock is read between pushes too, and an expansion cut short only
// ever ends the search.
void Search::expand(std::uint32_t node) {
    const Node here = nodes_[node];
    const int beat = stepsToBeat();
    const auto steps = board_.steps();
    matching_.prepare(boxes_.data(), boxCount_);
    int tried = 0;
    for (int i = 0; i < boxCount_; ++i) {
        const int box = boxes_[i];
        for (std::uint8_t d = 0; d < 4; ++d) {
            if (boxCount_ > 16 && ++tried % 8 == 0 && timeUp()) return;
            const int from = box - steps[d];
            const int to = box + steps[d];
            if (!walk_.reaches(from) || board_.isWall(to) || occupied_[to] || !matching_.isLive(to))
                continue;
            const std::uint32_t g = here.g + walk_[from] + 1;
            moveBoxInOrder(boxes_.data(), boxCount_, i, static_cast<Cell>(to), child_.data());
            positions_.encode(child_.data(), static_cast<Cell>(box));
            const std::uint64_t hash = positions_.hash();
            table_.prefetch(hash);
            occupied_[box] = 0;
            occupied_[to] = 1;
            const bool frozen = deadlocks_.freezesOffGoal(to, occupied_);
            occupied_[to] = 0;
            occupied_[box] = 1;
            if (frozen) continue;
            const int h = matching_.boundAfterMove(i, to);
            // A child that cannot lead below the best solution found is not worth keeping.
            if (h == BoxMatching::Unmatchable || std::int64_t(g) + h >= beat) continue;
            add(node, hash, g, clampedBound(h), d);
        }
    }
}

// The pushes of the chain that leads to `goal`, with the man's walks between them.
std::string Search::replay(std::uint32_t goal) {
    std::vector<Push> pushes;
    for (std::uint32_t n = goal; nodes_[n].parent != NoParent; n = nodes_[n].parent)
        pushes.push_back({positions_.decode(n, child_.data()), nodes_[n].direction});
    std::reverse(pushes.begin(), pushes.end());
    return movesOf(board_, pushes);
}

// The bound of the start: the assignment's pushes, plus the walk to the first push unless every
// box is stored already; -1 when it is lost.
int Search::startBound() {
    if (boxCount_ == 0) return 0;
    std::copy(board_.boxes().begin(), board_.boxes().end(), boxes_.begin());
    const int pushes = matching_.lowerBound(boxes_.data(), boxCount_);
    if (pushes == BoxMatching::Unmatchable) return -1;
    if (pushes == 0) return 0;
    mark(1);
    const int walk = walkToFirstPush(static_cast<Cell>(board_.man()));
    mark(0);
    return walk == FirstPush::None ? -1 : pushes + walk;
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
    const auto noneShorter = [&](int beat) {
        result.shorterThan = beat;
        return finish(SolveOutcome::NoneShorter);
    };

    if (boxCount_ == 0) return finish(SolveOutcome::Solved); // nothing to store

    int goals = 0;
    for (int c = 0; c < board_.cellCount(); ++c)
        goals += board_.isGoal(c);
    if (boxCount_ > goals) return finish(SolveOutcome::NoSolution);
    std::copy(board_.boxes().begin(), board_.boxes().end(), child_.begin());
    const int h = matching_.lowerBound(child_.data(), boxCount_);
    if (h == BoxMatching::Unmatchable) return finish(SolveOutcome::NoSolution);

    table_.grow([&](std::uint32_t n) { return positions_.hash(n); });
    expanded_.grow([&](std::uint32_t n) { return positions_.boxesHash(n); });
    positions_.encode(child_.data(), static_cast<Cell>(board_.man()));
    add(NoParent, positions_.hash(), 0, clampedBound(h), 0);

    OpenEntry entry{};
    std::size_t expanded = 0;
    while (open_.pop(entry)) {
        Node& node = nodes_[entry.node];
        if ((node.flags & Closed) || node.g != entry.g) continue;
        const int beat = stepsToBeat();
        if (std::int64_t(node.g) + node.h >= beat) return noneShorter(beat); // all others too
        const Cell man = positions_.decode(entry.node, boxes_.data());
        mark(1);
        const bool stored = node.h == 0 && isStored();
        if (!stored && !(node.flags & Walked)) {
            node.flags |= Walked;
            const int walk = walkToFirstPush(man);
            if (walk == FirstPush::None) { // no box can move towards a place: lost
                node.flags |= Closed;
                mark(0);
                continue;
            }
            if (walk > 0) {
                // Known only now that the node is first taken: it goes back, with its full bound.
                node.h = clampedBound(node.h + walk);
                mark(0);
                if (std::int64_t(node.g) + node.h < beat) pushOpen(entry.node);
                continue;
            }
        }
        node.flags |= Closed;
        if (stored) {
            mark(0);
            result.moves = replay(entry.node);
            result.steps = static_cast<int>(result.moves.size());
            result.pushes = static_cast<int>(std::count_if(result.moves.begin(), result.moves.end(),
                                                           [](char c) { return c < 'a'; }));
            return finish(SolveOutcome::Solved);
        }
        walkAround(walk_, board_, occupied_, man);
        if (!dominated(entry.node)) expand(entry.node);
        mark(0);
        if (nodes_.size() > limits_.maxPositions) return finish(SolveOutcome::GaveUp);
        if (limits_.onProgress && ++expanded % (64 * 1024) == 0) limits_.onProgress();
        if (timeUp()) return finish(SolveOutcome::GaveUp);
    }
    const int beat = stepsToBeat();
    return beat == NoBest ? finish(SolveOutcome::NoSolution) : noneShorter(beat);
}

} // namespace

Solution solve(const Board& board, const SolveLimits& limits) {
    return Search(board, limits).run();
}

int fewestStepsBound(const Board& board) {
    return Search(board, {}).startBound();
}

std::size_t fewestStepsBytesPerPosition(const Board& board) {
    // The node and its record (twice, for the growth of their arrays), two slots at half load in
    // each table, and an open entry or two.
    const std::size_t record = CompactPositions(board, int(board.boxes().size())).recordBytes();
    return (sizeof(Node) + record) * 2 + 4 * 4 + 2 * sizeof(OpenEntry);
}

} // namespace kelmo
